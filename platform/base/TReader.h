#pragma once
// Reads a stored description: the text a form's components are created from.
//
//   object Form1: TForm1                  a component: "object Name: Class" (or "object Class")
//     Caption = 'Zelvano-Player'          property = value, assigned through its setter, in order
//     Font.Name = 'ＭＳ Ｐゴシック'        a nested object's sub-property
//     OnShow = FormShow                   an event: a handler the root publishes
//     object Rgn1: TRgn                   a child, owned by the root
//       PopupMenu = PopupMenu1            a reference, resolved once everything is read
//       RgnData = {                       binary, inline hex over any number of lines
//         20000000010000000A000000}
//       RgnBitmap.Data = {file 'Rgn1.bmp'} binary kept in a separate asset, fetched by the resolver
//     end
//   end
//
// Values: integers (-12, $FF), identifiers (crHandPoint, clWindowText), True/False, nil,
// sets [fsBold, fsItalic] or [], strings in single quotes ('' is a quote, UTF-8 as is),
// joined with #12354 character codes and with '+' across lines.
//
// Every component read is marked csLoading; when the whole tree is read and
// references resolved, Loaded() is called on each (the root first, then in
// creation order). Any fault is an EReadError "説明文の N 行目: ..." naming the
// line; a component's own exception while being set is reported the same way.
// After a fault the root keeps what was read so far and is meant to be discarded.
#include "platform/base/TComponent.h"
#include "platform/base/TFiler.h"
#include "platform/base/TParser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TPropertyInfo;

// Supplies the bytes of an external binary value {file 'NAME'}.
using TBinaryResolver = std::function<std::vector<std::uint8_t>(const std::string& Name)>;

// What becomes of the handler names events are bound to: bound to the root's
// published handlers, or read and dropped, for a root whose code does not
// exist yet (a designer checking a plain form).
enum class THandlerNames { Bind, Drop };

// Loads into Root (the form that constructs itself), whose class the description must name.
void ReadComponentTree(std::string_view Text, TComponent& Root, const TBinaryResolver& Resolver = {});
// Creates the root from the registered class the description names.
std::unique_ptr<TComponent> ReadComponentTree(std::string_view Text, const TBinaryResolver& Resolver = {},
                                              THandlerNames Handlers = THandlerNames::Bind);

class TReader {
public:
    // The most objects nested in one another, the root included.
    static constexpr int MaxNesting = 256;
    // The most objects in one description, the root included. Far above any
    // form's, and low enough that every description loads within a second:
    // grouped speed buttons tell all their siblings of each change, so a
    // group's loading grows with the square of its size.
    static constexpr int MaxObjects = 10000;

    TReader(std::string_view Text, TBinaryResolver Resolver, THandlerNames Handlers = THandlerNames::Bind);

    void ReadInto(TComponent& Root);
    std::unique_ptr<TComponent> ReadRoot();

private:
    struct THeader {
        std::string Name;
        std::string ClassName;
        int Line;
    };
    struct TFixup {
        TPersistent* Instance;
        const TPropertyInfo* Property;
        std::string Name;
        int Line;
    };

    THeader ReadHeader();
    void Load(TComponent& Root, const THeader& Header);
    void BeginLoading(TComponent& Component);
    void ReadBody(TComponent& Component, const THeader& Header);
    void ReadChild(TComponent& Parent);
    void ReadProperty(TComponent& Component);
    void ReadValue(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path);
    void ReadOrdinal(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path);
    void ReadSet(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path);
    void ReadEvent(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path);
    void DropEvent(const std::string& Path);
    void ReadReference(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path);
    void ReadBinary(const TFiler::TBinaryProperty& Property, const std::string& Path);
    void ResolveFixups();
    const std::string& ExpectIdentifier(const std::string& Message) const;

    const TParser::TToken& Token() const { return FParser.Token(); }

    TParser FParser;
    TBinaryResolver FResolver;
    THandlerNames FHandlers;
    TComponent* FRoot = nullptr;
    std::vector<TComponent*> FLoaded;
    std::vector<TFixup> FFixups;
    int FDepth = 0; // objects open below the root
};
