#pragma once
// The main window: the drawing panel with the results and hints on it, the input row below it,
// and the holders of the flags and the photo title in the band cut off below the client area.

#include "photoreference.h"

#include <QWidget>

#include <array>

class ClickLabel;
class QLabel;
class QLineEdit;
class QPushButton;

class MainWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // The four result labels: disc diameter, pattern height, pattern radius, feed gap.
    std::array<QLabel *, 4> results() const { return {Label1, Label2, Label3, Label4}; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void calculate();

    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    ClickLabel *Image3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    ClickLabel *Label10 = nullptr;
    QLabel *Label12 = nullptr;

    PhotoReference Form2;
};
