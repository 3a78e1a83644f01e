/*
 * Turns a component tree into its text description by walking it depth first and appending to one
 * output string, FOut. Write first notes which of the root's components belong inside another one,
 * then WriteObject emits a header, the properties, the children and the closing line for each
 * component. Nested objects are flattened into dotted property names instead of getting blocks of
 * their own. Binary values are offered to the sink first and written as hex when it declines.
 */
#include "platform/base/TWriter.h"

#include "platform/base/TClassInfo.h"
#include "platform/base/TFiler.h"
#include "platform/base/TStream.h"

namespace {

constexpr std::size_t BytesPerLine = 32; // 64 hex digits

std::string Indentation(int Indent)
{
    return std::string(static_cast<std::size_t>(Indent) * 2, ' ');
}

// Printable text (UTF-8 included) goes inside quotes; control characters as #n codes.
std::string Quote(const std::string& Text)
{
    // Quotes open and close as the text switches between printable and control characters: it's
    // followed by a line feed becomes 'it''s'#10, with the inner quote doubled.
    std::string out;
    bool quoted = false;
    for (char c : Text) {
        // The unsigned cast keeps UTF-8 bytes of 0x80 and up from comparing as negative, and so as
        // control characters, where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + std::to_string(byte);
            continue;
        }
        if (!quoted)
            out += '\'';
        quoted = true;
        out += c;
        if (c == '\'')
            out += '\'';
    }
    if (quoted)
        out += '\'';
    // Empty text never opens a quote in the loop, so its pair is supplied here.
    return out.empty() ? "''" : out;
}

std::string Hex(const std::vector<std::uint8_t>& Bytes, std::size_t Begin, std::size_t End)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = Begin; i < End; ++i) {
        out += digits[Bytes[i] >> 4];
        out += digits[Bytes[i] & 0x0F];
    }
    return out;
}

// For values that have no numeric form in the output: one without an identifier stops the whole
// write.
const std::string& IdentOrThrow(const TPropertyInfo& Property, std::int64_t Value)
{
    const std::string* ident = Property.Idents().IdentOf(Value);
    if (ident == nullptr)
        throw Exception("値 " + std::to_string(Value) + " はプロパティ " + Property.Name() + " の識別子にありません");
    return *ident;
}

} // namespace

std::string WriteComponentTree(TComponent& Root, const TBinarySink& Sink)
{
    return TWriter(Root, Sink).Write();
}

TWriter::TWriter(TComponent& Root, TBinarySink Sink) : FRoot(Root), FSink(std::move(Sink))
{}

std::string TWriter::Write()
{
    FOut.clear();
    FNested.clear();
    // Must be complete before WriteObject runs, since ChildrenOf leaves these components out at
    // the root. Without it a component reported by another's GetChildren would be written twice,
    // under the root and under that other component.
    for (int i = 0; i < FRoot.ComponentCount(); ++i)
        FRoot.Components(i)->GetChildren([&](TComponent* child) { FNested.insert(child); });
    WriteObject(FRoot, 0);
    return FOut;
}

void TWriter::WriteObject(TComponent& Component, int Indent)
{
    FOut += Indentation(Indent) + "object ";
    // A nameless component gets its class name alone, without the colon.
    FOut += Component.Name().empty() ? Component.ClassName() : Component.Name() + ": " + Component.ClassName();
    FOut += '\n';
    WriteProperties(Component, "", Component.Name(), Indent + 1);
    for (TComponent* child : ChildrenOf(Component))
        WriteObject(*child, Indent + 1);
    FOut += Indentation(Indent) + "end\n";
}

void TWriter::WriteProperties(TPersistent& Instance, const std::string& Prefix, const std::string& Owner, int Indent)
{
    for (const TPropertyInfo* property : Instance.ClassInfo().AllProperties()) {
        if (property->Kind() == TPropertyKind::Object) {
            // An object property prints no line of its own. Its properties follow at the same
            // indentation with a longer prefix, and one that is not stored or is null contributes
            // nothing.
            TPersistent* nested = property->Stored(Instance) ? property->GetObject(Instance) : nullptr;
            if (nested != nullptr)
                WriteProperties(*nested, Prefix + property->Name() + ".", Owner, Indent);
        } else if (!property->IsDefault(Instance)) {
            FOut += Indentation(Indent) + Prefix + property->Name() + " = " + FormatValue(Instance, *property) + '\n';
        }
    }
    // Binary values come after the ordinary properties of the same instance. Owner stays the
    // component's name through the recursion, so prefix "RgnBitmap." and name "Data" under Rgn1
    // give the path "Rgn1.RgnBitmap.Data".
    TFiler filer;
    Instance.DefineProperties(filer);
    for (const TFiler::TBinaryProperty& binary : filer.BinaryProperties()) {
        if (!binary.HasData)
            continue;
        TMemoryStream stream;
        binary.WriteData(stream);
        WriteBinary(Prefix + binary.Name, stream.Bytes(), Owner + "." + Prefix + binary.Name, Indent);
    }
}

void TWriter::WriteBinary(const std::string& Name, const std::vector<std::uint8_t>& Bytes, const std::string& Path,
                          int Indent)
{
    FOut += Indentation(Indent) + Name + " = {";
    // Both a missing sink and an empty answer from it lead to inline hex.
    const std::string external = FSink ? FSink(Path, Bytes) : std::string();
    if (!external.empty()) {
        FOut += "file " + Quote(external) + "}\n";
        return;
    }
    // 70 bytes make lines of 64, 64 and 12 digits, and the brace closes right after the last
    // digit. No bytes at all give {}.
    for (std::size_t begin = 0; begin < Bytes.size(); begin += BytesPerLine)
        FOut += '\n' + Indentation(Indent + 1) + Hex(Bytes, begin, std::min(Bytes.size(), begin + BytesPerLine));
    FOut += "}\n";
}

std::string TWriter::FormatValue(const TPersistent& Instance, const TPropertyInfo& Property) const
{
    switch (Property.Kind()) {
    case TPropertyKind::Integer: return std::to_string(Property.GetOrdinal(Instance));
    case TPropertyKind::Boolean: return Property.GetOrdinal(Instance) != 0 ? "True" : "False";
    case TPropertyKind::String: return Quote(Property.GetString(Instance));
    case TPropertyKind::Enumeration: return IdentOrThrow(Property, Property.GetOrdinal(Instance));
    // Unlike an enumeration, a value without an identifier is still valid here and is written as a
    // number.
    case TPropertyKind::IdentInteger: {
        const std::int64_t value = Property.GetOrdinal(Instance);
        const std::string* ident = Property.Idents().IdentOf(value);
        return ident != nullptr ? *ident : std::to_string(value);
    }
    case TPropertyKind::Set: {
        // Each set bit is looked up by its position, not its mask: in a TAnchors value, bits 5 are
        // elements 0 and 2, written [akLeft, akRight]. No bits give [].
        const auto bits = static_cast<std::uint32_t>(Property.GetOrdinal(Instance));
        std::string out;
        for (int element = 0; element < 32; ++element)
            if (bits & (std::uint32_t {1} << element))
                out += (out.empty() ? "" : ", ") + IdentOrThrow(Property, element);
        return "[" + out + "]";
    }
    case TPropertyKind::Component: {
        const TComponent* target = Property.GetComponent(Instance);
        // The reference is stored as a name, so a nameless target could not be expressed.
        if (target->Name().empty())
            throw Exception("プロパティ " + Property.Name() + " が名前のないコンポーネントを指しています");
        return target->Name();
    }
    case TPropertyKind::Event: return Property.GetHandlerName(Instance);
    // WriteProperties handles object properties by recursion and does not send them here.
    case TPropertyKind::Object: break;
    }
    return {};
}

std::vector<TComponent*> TWriter::ChildrenOf(TComponent& Component) const
{
    std::vector<TComponent*> children;
    // The root lists the components it owns, less the nested ones; any other component lists what
    // its own GetChildren reports.
    if (&Component == &FRoot) {
        for (int i = 0; i < FRoot.ComponentCount(); ++i)
            if (!FNested.contains(FRoot.Components(i)))
                children.push_back(FRoot.Components(i));
    } else {
        Component.GetChildren([&](TComponent* child) { children.push_back(child); });
    }
    return children;
}
