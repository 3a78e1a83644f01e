// A box's modal loop as the program runs it: what the box leaves open must
// not outlive it.
#include "platform/qt/ModalFocus.h"
#include "tests/support/ModalWatcher.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A completion list still open when the box closes held the pointer, and the
// user's next click went to it; the file dialog's name field has one.
TEST(ExecHoldingFocus, ClosesACompletionListTheBoxLeftOpen)
{
    QDialog box;
    auto* field = new QLineEdit(&box);
    auto* completer = new QCompleter(QStringList {"alpha.wav", "alpine.wav"}, field);
    field->setCompleter(completer);
    bool listShown = false;
    WhenModalOpens<QDialog>([&](QDialog& open) {
        field->setFocus();
        completer->setCompletionPrefix("al");
        completer->complete();
        listShown = completer->popup()->isVisible();
        // Accepted with the list still open, as a Return the list let through.
        QTimer::singleShot(0, &open, &QDialog::accept);
    });

    EXPECT_EQ(ExecHoldingFocus(box, nullptr), QDialog::Accepted);
    ASSERT_TRUE(listShown) << "the list never opened: nothing was tested";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(completer->popup()->isVisible());
}

} // namespace
