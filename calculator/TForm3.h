#pragma once
// The report page: created hidden at start-up and alive until the program
// ends. YAZDIR fills it and opens its print preview.

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* ebeveyn = nullptr);
};
