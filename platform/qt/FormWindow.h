#pragma once
// The Qt widget behind a form: it forwards paint, input and close to the
// form and shows the form's back buffer. It knows nothing else.
#include <QWidget>

class TForm;

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void updateCursor(const QPoint& position);

    TForm& FForm;
};
