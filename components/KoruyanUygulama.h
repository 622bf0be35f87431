#pragma once
// The programs' application object: whatever escapes an event handler
// reaches the general error display here instead of Qt's event loop. It also
// loads Qt's translation for the desktop's language.

#include <QApplication>

namespace bilesen {

class KoruyanUygulama : public QApplication {
public:
    KoruyanUygulama(int& argc, char** argv);
    bool notify(QObject* alici, QEvent* olay) override;
};

} // namespace bilesen
