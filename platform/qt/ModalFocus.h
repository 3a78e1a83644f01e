#pragma once
// A box or dialog of ours holds the keyboard focus while it is open and hands
// it back when it closes. A window manager does both; without one nothing
// gives a new window the focus, and the focus a closed window leaves falls to
// the root window, so keys reach no window of ours again.
class QDialog;
class QWidget;

// Runs the dialog's modal loop with the focus; ReturnTo (the window that
// had the focus, or none) gets it back, if it is still shown.
int ExecHoldingFocus(QDialog& Dialog, QWidget* ReturnTo);
