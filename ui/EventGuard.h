#pragma once

#include <functional>

namespace pelmora::ui {

// Runs a handler called from Qt (a click, a key, a text edit) and hands any exception that
// escapes it to ErrorReport::show, so no exception ever unwinds through Qt's own frames. The
// report names the std::exception's what(), or "Unknown error" for anything else.
void guardEvent(const std::function<void()>& handler) noexcept;

} // namespace pelmora::ui
