#pragma once
// The Qt widget behind a form: it translates paint, input, palette and
// close events for the form and shows the form's back buffer. It decides
// nothing: the form's mouse router applies the input rules.
#include <QWidget>

#include <memory>

class HeldKeyRepeats;
class TForm;

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;
    TForm& Form() const { return FForm; }
    // Whether the window is made with alpha (a 32-bit visual on X11), so
    // that its transparent pixels show the desktop on a composited screen.
    bool ShowsAlpha() const { return testAttribute(Qt::WA_TranslucentBackground); }
    // A native window keeps the visual it was made with: a window that has
    // one is hidden and loses it, and the next show makes it anew.
    void SetShowsAlpha(bool Value);
    // The repeat of the key the window holds, where the window system's own
    // repeats do not come (X11): the key event of its press, as a repeat.
    void RepeatHeldKey();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateCursor(const QPoint& position);
    // A press, or the repeat of a held key, to the form's key handling.
    void KeyDown(int QtKey, Qt::KeyboardModifiers Modifiers, quint32 ScanCode, const QString& Text);

    TForm& FForm;
    std::unique_ptr<HeldKeyRepeats> FRepeats;
};
