#pragma once

#include <QString>

#include <functional>

namespace pelmora::ui {

// The application's error report: where a failed handler's message ends up. By default a
// modal message box (error icon, one OK button, caption "Pelmora"); tests install a recorder.
class ErrorReport {
public:
    using Handler = std::function<void(const QString&)>;

    static void show(const QString& message);

    // Replaces the message box; an empty handler restores it.
    static void setHandler(Handler handler);
    static void resetHandler();

private:
    static Handler& handler();
};

} // namespace pelmora::ui
