/*
 * Sends error messages to a replaceable process-wide handler, or to a modal critical message box
 * when none is set.
 */
#include "ErrorReport.h"

#include <QMessageBox>

#include <utility>

namespace pelmora::ui {

ErrorReport::Handler& ErrorReport::handler() {
    // Created empty on first use and shared by show, setHandler and resetHandler.
    static Handler current;
    return current;
}

void ErrorReport::show(const QString& message) {
    if (const Handler& h = handler()) {
        h(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Pelmora"), message, QMessageBox::Ok);
    box.exec();
}

void ErrorReport::setHandler(Handler handler_) {
    handler() = std::move(handler_);
}

void ErrorReport::resetHandler() {
    handler() = nullptr;
}

} // namespace pelmora::ui
