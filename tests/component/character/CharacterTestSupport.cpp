/*
 * Collects error messages, steers file dialogs and decodes region files for the character tests.
 * AcceptNextDialog and CancelNextDialog just arm an action through WhenDialogOpens, so they are
 * called before the step that opens the dialog. StoredOutline works on the asset file alone,
 * independently of the program's own region code.
 */
#include "tests/component/character/CharacterTestSupport.h"

#include "tests/support/ModalWatcher.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

TestApplication::TestApplication() : FApplication(FArgc, FArgv)
{
    FApplication.SetTitle("Zelvano-Player");
    // The lambda keeps this, so the object must not move. Boxes is declared before FApplication
    // and therefore outlives it.
    FApplication.SetExceptionPresenter([this](const std::string& caption, const std::string& message) {
        Boxes.push_back({caption, message});
    });
}

void WhenDialogOpens(std::function<void(QFileDialog&)> Act)
{
    WhenModalOpens<QFileDialog>(std::move(Act));
}

void AcceptNextDialog(const std::string& Path)
{
    // Path is captured by value because the action runs after this function has returned.
    WhenDialogOpens([Path](QFileDialog& dialog) {
        // The earlier choice is selected in the list, and a selection wins over
        // typed text; typing into the focused name field would clear it.
        if (auto* list = dialog.findChild<QAbstractItemView*>("listView"))
            list->selectionModel()->clearSelection();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(Path));
        static_cast<QDialog&>(dialog).accept(); // QFileDialog's own accept checks the name first
    });
}

void CancelNextDialog()
{
    WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
}

std::vector<StoredRect> StoredOutline(const std::string& Name)
{
    std::ifstream in(std::string(ZELVANO_ASSETS_DIR) + "/" + Name, std::ios::binary);
    const std::vector<char> bytes {std::istreambuf_iterator<char>(in), {}};
    auto word = [&](std::size_t offset) {
        std::int32_t value = 0;
        if (offset + 4 > bytes.size())
            throw std::runtime_error(Name + " is too short");
        std::memcpy(&value, bytes.data() + offset, 4); // little-endian, as this machine
        return value;
    };
    const auto count = std::size_t(word(8));
    std::vector<StoredRect> rects;
    for (std::size_t i = 0; i < count; ++i) {
        // Rectangles follow a 32-byte header, 16 bytes each: number 2 starts at byte 64. The count
        // is at byte 8.
        const std::size_t at = 32 + 16 * i;
        rects.push_back({word(at), word(at + 4), word(at + 8), word(at + 12)});
    }
    return rects;
}
