#include "EventGuard.h"

#include "ErrorReport.h"

#include <QString>

#include <exception>

namespace pelmora::ui {

namespace {

// The report itself must not throw back into Qt either; if it does, there is nobody left to
// tell, so the second failure is dropped.
void report(const QString& message) noexcept {
    try {
        ErrorReport::show(message);
    } catch (...) {
    }
}

} // namespace

void guardEvent(const std::function<void()>& handler) noexcept {
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
}

} // namespace pelmora::ui
