/*
 * Checks how QtNameFilters turns stored text, made of descriptions and patterns separated by bars,
 * into a list of Qt name filters. One table pairs accepted text with the filters expected; the
 * other pairs malformed text with the reason given in the EConvertError message.
 */
#include "platform/base/Exception.h"
#include "platform/dialogs/FileDialogFilter.h"

#include <gtest/gtest.h>

namespace {

using Filters = std::vector<std::string>;

TEST(FileDialogFilter, BecomesQtNameFilters)
{
    const std::vector<std::pair<std::string, Filters>> cases {
        {"MP3ファイル (*.mp3)|*.mp3", {"MP3ファイル (*.mp3) (*.mp3)"}},
        {"MIDIファイル (*.mid;*.rmi;*.midi)|*.mid;*.rmi;*.midi",
         {"MIDIファイル (*.mid;*.rmi;*.midi) (*.mid *.rmi *.midi)"}},
        {"Music (*.mp3, *.wma)|*.wma;*.mp3", {"Music (*.mp3, *.wma) (*.wma *.mp3)"}},
        {"サウンドファイル (すべての種類)|*.cda;*.mid", {"サウンドファイル (すべての種類) (*.cda *.mid)"}},
        {"Some (*.wav)|*.wav;*.au", {"Some (*.wav) (*.wav *.au)"}},
        {"Sounds| *.wav ; *.au ;", {"Sounds (*.wav *.au)"}},
        {"すべてのファイル (*.*)|*.*", {"すべてのファイル (*.*) (*)"}},
        {"|*.wav", {"(*.wav)"}},
        {"A|*.a|B (*.b)|*.b|", {"A (*.a)", "B (*.b) (*.b)"}},
    };
    // One bar may end the text without starting another pair: "A|*.a|B (*.b)|*.b|" gives two
    // filters, not three.
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(QtNameFilters(stored), expected) << stored;
}

TEST(FileDialogFilter, MalformedTextIsRefused)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        {"", "空です。"},
        {"Sounds", "説明とパターンが対になっていません。"},
        {"A|*.a|B", "説明とパターンが対になっていません。"},
        {"A|*.a||", "「」にパターンがありません。"},
        {"A| ; |B|*.b", "「A」にパターンがありません。"},
        {"A|", "「A」にパターンがありません。"},
    };
    for (const auto& [stored, reason] : cases) {
        try {
            QtNameFilters(stored);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << stored;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "ファイルの種類の指定「" + stored + "」が正しくありません: " + reason);
        }
    }
}

} // namespace
