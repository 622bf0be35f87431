#pragma once
// The calculator's application object: whatever escapes an event handler
// reaches the general error display here instead of Qt's event loop.

#include <QApplication>

class OrvaUygulamasi : public QApplication {
public:
    OrvaUygulamasi(int& argc, char** argv);
    bool notify(QObject* alici, QEvent* olay) override;
};
