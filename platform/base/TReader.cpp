#include "platform/base/TReader.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/SameText.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TStream.h"

#include <limits>

namespace {

using TKind = TParser::TKind;

// A component's own exception while the reader drives it is reported at the line being read.
template <class F>
auto Guarded(int Line, F&& Action) -> decltype(Action())
{
    // Only std::exception and its descendants are converted; anything else passes through
    // unchanged. The recursive reads stay outside these calls, so a fault in a nested object keeps
    // its own line.
    try {
        return Action();
    } catch (const std::exception& error) {
        throw TParser::Error(Line, error.what());
    }
}

bool IsSymbol(const TParser::TToken& Token, char Symbol)
{
    // The kind is tested first, so a quoted string '[' is not taken for a bracket; the size test
    // comes before Text[0] is read.
    return Token.Kind == TKind::Symbol && Token.Text.size() == 1 && Token.Text[0] == Symbol;
}

bool IsWord(const TParser::TToken& Token, const char* Word)
{
    return Token.Kind == TKind::Identifier && SameText(Token.Text, Word);
}

std::string Describe(const TParser::TToken& Token)
{
    // Strings and binary values are named by type alone, which keeps long contents out of the
    // error messages.
    switch (Token.Kind) {
    case TKind::Identifier: return Token.Text;
    case TKind::Integer: return std::to_string(Token.Integer);
    case TKind::String: return "文字列";
    case TKind::Binary:
    case TKind::External: return "バイナリ値";
    case TKind::Symbol: return "'" + Token.Text + "'";
    case TKind::EndOfText: return "説明文の終わり";
    }
    return {};
}

std::vector<std::string> SplitPath(const std::string& Path)
{
    // Starting with one empty part keeps back() valid and the result never empty: "Caption" gives
    // one part, "Font.Name" gives "Font" and "Name", and "Font." ends in an empty part.
    std::vector<std::string> parts(1);
    for (char c : Path) {
        if (c == '.')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

TComponent* Create(const std::string& ClassName, TComponent* Owner)
{
    // FindClass yields a creator that is called with the owner. The exception below carries no
    // line, so callers wrap this function in Guarded.
    TComponent* component = FindClass(ClassName)(Owner);
    if (component == nullptr)
        throw Exception("クラス " + ClassName + " のコンポーネントを作れませんでした");
    return component;
}

} // namespace

void ReadComponentTree(std::string_view Text, TComponent& Root, const TBinaryResolver& Resolver)
{
    TReader(Text, Resolver).ReadInto(Root);
}

std::unique_ptr<TComponent> ReadComponentTree(std::string_view Text, const TBinaryResolver& Resolver,
                                              THandlerNames Handlers)
{
    return TReader(Text, Resolver, Handlers).ReadRoot();
}

TReader::TReader(std::string_view Text, TBinaryResolver Resolver, THandlerNames Handlers)
    : FParser(Text), FResolver(std::move(Resolver)), FHandlers(Handlers)
{}

void TReader::ReadInto(TComponent& Root)
{
    const THeader header = ReadHeader();
    // Checked before anything is assigned, so a description of another class leaves Root
    // unchanged.
    if (!SameText(header.ClassName, Root.ClassName()))
        throw TParser::Error(header.Line, "説明文のクラス " + header.ClassName + " は読み込み先のクラス "
                                              + Root.ClassName() + " と異なります");
    Load(Root, header);
}

std::unique_ptr<TComponent> TReader::ReadRoot()
{
    const THeader header = ReadHeader();
    // The unique_ptr takes the root before Load starts, so a fault while loading still destroys
    // it.
    std::unique_ptr<TComponent> root(Guarded(header.Line, [&] { return Create(header.ClassName, nullptr); }));
    Load(*root, header);
    return root;
}

TReader::THeader TReader::ReadHeader()
{
    if (!IsWord(Token(), "object"))
        throw TParser::Error(Token().Line, "'object' が必要ですが " + Describe(Token()) + " があります");
    // The line of the 'object' keyword is kept, since a missing end is reported there long after
    // the parser has moved on.
    THeader header {{}, {}, Token().Line};
    FParser.Next();
    // The first identifier is taken as the class until a ':' shows it was the name: "object TRgn"
    // leaves Name empty, while "object Rgn1: TRgn" moves Rgn1 to Name and reads TRgn as the class.
    header.ClassName = ExpectIdentifier("object の後にコンポーネント名とクラス名が必要です");
    FParser.Next();
    if (IsSymbol(Token(), ':')) {
        FParser.Next();
        header.Name = header.ClassName;
        header.ClassName = ExpectIdentifier("':' の後にクラス名が必要です");
        FParser.Next();
    }
    return header;
}

void TReader::Load(TComponent& Root, const THeader& Header)
{
    // Set before the body is read, because children take the root as owner and events look up
    // their handlers on it.
    FRoot = &Root;
    // Comes before SetName so that the component is already marked csLoading when its name is set.
    BeginLoading(Root);
    // A root without a name in the description keeps the one it has.
    if (!Header.Name.empty())
        Guarded(Header.Line, [&] { Root.SetName(Header.Name); });
    ReadBody(Root, Header);
    if (Token().Kind != TKind::EndOfText)
        throw TParser::Error(Token().Line, "最後の end の後に余分な " + Describe(Token()) + " があります");
    // References are set before the first Loaded(), so a component can rely on them there.
    // Loaded() runs outside Guarded, so its exceptions reach the caller without a line.
    ResolveFixups();
    for (TComponent* component : FLoaded)
        component->Loaded();
}

void TReader::BeginLoading(TComponent& Component)
{
    Component.FComponentState.Include(csLoading);
    // Called before the component's body is read, which puts a parent ahead of its children in the
    // Loaded() order.
    FLoaded.push_back(&Component);
}

void TReader::ReadBody(TComponent& Component, const THeader& Header)
{
    for (;;) {
        // Reported at the opening line of the innermost object still open, as the end of the text
        // would say little about which one lacks its end.
        if (Token().Kind == TKind::EndOfText)
            throw TParser::Error(Header.Line, "object " + (Header.Name.empty() ? Header.ClassName : Header.Name)
                                                  + " に対応する end がありません");
        if (Token().Kind != TKind::Identifier)
            throw TParser::Error(Token().Line, "ここに " + Describe(Token()) + " は置けません");
        if (IsWord(Token(), "end")) {
            FParser.Next();
            return;
        }
        // These words are tested before properties, so a property with such a name cannot be
        // assigned from a description.
        if (IsWord(Token(), "object"))
            ReadChild(Component);
        else if (IsWord(Token(), "inherited") || IsWord(Token(), "inline"))
            throw TParser::Error(Token().Line, Token().Text + " には対応していません (object を使います)");
        else
            ReadProperty(Component);
    }
}

void TReader::ReadChild(TComponent& Parent)
{
    const THeader header = ReadHeader();
    // Each level is a call of its own: depth is bounded so the stack is too.
    if (FDepth + 1 >= MaxNesting)
        throw TParser::Error(header.Line, "object の入れ子が深すぎます (" + std::to_string(MaxNesting) + " 段まで)");
    if (static_cast<int>(FLoaded.size()) >= MaxObjects)
        throw TParser::Error(header.Line, "object が多すぎます (" + std::to_string(MaxObjects) + " 個まで)");
    ++FDepth;
    struct Leave {
        int& Depth;
        ~Leave() { --Depth; }
    } leave {FDepth};
    TComponent* child = Guarded(header.Line, [&] { return Create(header.ClassName, FRoot); });
    BeginLoading(*child);
    Guarded(header.Line, [&] {
        child->SetName(header.Name);
        if (&Parent != FRoot)
            Parent.AcceptChild(child);
        else
            FRoot->AdoptRootChild(child);
    });
    ReadBody(*child, header);
}

void TReader::ReadProperty(TComponent& Component)
{
    // Copied because Next() moves the parser on, while the path and line are still needed for
    // messages.
    const std::string path = Token().Text;
    const int line = Token().Line;
    FParser.Next();
    if (!IsSymbol(Token(), '='))
        throw TParser::Error(Token().Line, "プロパティ " + path + " の後に '=' が必要です");
    FParser.Next();
    // Both list forms are refused before the property is looked up, so they get their own message
    // even when the name is unknown.
    if (IsSymbol(Token(), '<'))
        throw TParser::Error(Token().Line, "< > の項目リストには対応していません (" + path + ")");
    if (IsSymbol(Token(), '('))
        throw TParser::Error(Token().Line, "( ) の値の並びには対応していません (" + path + ")");

    const std::vector<std::string> parts = SplitPath(path);
    TPersistent* instance = &Component;
    // Walks every part but the last: for Font.Name it steps from the component to its Font object,
    // leaving Name to be looked up there; for Caption the loop does not run.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const TPropertyInfo* property = instance->ClassInfo().FindProperty(parts[i]);
        if (property == nullptr || property->Kind() != TPropertyKind::Object)
            throw TParser::Error(line, instance->ClassName() + " に入れ子のオブジェクト " + parts[i] + " はありません");
        instance = property->GetObject(*instance);
        if (instance == nullptr)
            throw TParser::Error(line, "プロパティ " + parts[i] + " のオブジェクトがありません");
    }
    const std::string& name = parts.back();
    // A published property takes precedence over a binary one of the same name.
    if (const TPropertyInfo* property = instance->ClassInfo().FindProperty(name)) {
        ReadValue(*instance, *property, path);
        return;
    }
    // The instance declares its binary properties afresh for this lookup. The filer has to stay in
    // scope until ReadBinary returns, since the entry was obtained from it.
    TFiler filer;
    Guarded(line, [&] { instance->DefineProperties(filer); });
    if (const TFiler::TBinaryProperty* binary = filer.FindBinaryProperty(name)) {
        ReadBinary(*binary, path);
        return;
    }
    throw TParser::Error(line, instance->ClassName() + " にプロパティ " + name + " はありません");
}

void TReader::ReadValue(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path)
{
    switch (Property.Kind()) {
    case TPropertyKind::String: {
        if (Token().Kind != TKind::String)
            throw TParser::Error(Token().Line, "プロパティ " + Path + " には文字列が必要です");
        const std::string& value = Token().Text;
        Guarded(Token().Line, [&] { Property.SetString(Instance, value); });
        FParser.Next();
        return;
    }
    case TPropertyKind::Set: return ReadSet(Instance, Property, Path);
    case TPropertyKind::Component: return ReadReference(Instance, Property, Path);
    case TPropertyKind::Event:
        return FHandlers == THandlerNames::Drop ? DropEvent(Path) : ReadEvent(Instance, Property, Path);
    case TPropertyKind::Object:
        throw TParser::Error(Token().Line,
                             "プロパティ " + Path + " はオブジェクトなので " + Path + ".名前 = 値 の形で書きます");
    default: return ReadOrdinal(Instance, Property, Path);
    }
}

void TReader::ReadOrdinal(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path)
{
    const TParser::TToken& token = Token();
    const TPropertyKind kind = Property.Kind();
    std::int64_t value = 0;
    // Handled ahead of the identifier branch, because Boolean properties are built without an
    // identifier table.
    if (kind == TPropertyKind::Boolean) {
        if (!IsWord(token, "True") && !IsWord(token, "False"))
            throw TParser::Error(token.Line, "プロパティ " + Path + " には True か False が必要です");
        value = IsWord(token, "True") ? 1 : 0;
    } else if (token.Kind == TKind::Identifier && kind != TPropertyKind::Integer) {
        const auto found = Property.Idents().ValueOf(token.Text);
        if (!found)
            throw TParser::Error(token.Line, "識別子 " + token.Text + " はプロパティ " + Path + " の値にありません");
        value = *found;
    } else if (token.Kind == TKind::Integer && kind != TPropertyKind::Enumeration) {
        // Colours may go up to 2^32-1 so that those written in hex ($80000008) keep their bits.
        const std::int64_t highest = kind == TPropertyKind::IdentInteger ? std::numeric_limits<std::uint32_t>::max()
                                                                         : std::numeric_limits<std::int32_t>::max();
        if (token.Integer < std::numeric_limits<std::int32_t>::min() || token.Integer > highest)
            throw TParser::Error(token.Line, "値 " + std::to_string(token.Integer) + " はプロパティ " + Path
                                                 + " の範囲を超えています");
        // The range check above leaves values that fit 32 bits, so none are lost here: $80000008
        // (2147483656) becomes -2147483640 with the same bits, and -12 stays -12.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(token.Integer));
    } else {
        const char* wanted = kind == TPropertyKind::Integer       ? "整数"
                             : kind == TPropertyKind::Enumeration ? "識別子"
                                                                  : "識別子か整数";
        throw TParser::Error(token.Line, "プロパティ " + Path + " には" + wanted + "が必要です");
    }
    Guarded(token.Line, [&] { Property.SetOrdinal(Instance, value); });
    FParser.Next();
}

void TReader::ReadSet(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path)
{
    // Kept from the opening bracket, as the set may run over several lines and its end may be
    // missing.
    const int line = Token().Line;
    if (!IsSymbol(Token(), '['))
        throw TParser::Error(line, "プロパティ " + Path + " には [ ] で囲んだ集合が必要です");
    FParser.Next();
    std::uint32_t bits = 0;
    // An empty [] skips the loop and stores 0. The test also runs after a comma, so a trailing
    // one, as in [fsBold, ], is accepted.
    while (!IsSymbol(Token(), ']')) {
        if (Token().Kind == TKind::EndOfText)
            throw TParser::Error(line, "集合の ']' がありません");
        const std::string& ident = ExpectIdentifier("集合の中には要素の識別子が必要です");
        const auto element = Property.Idents().ValueOf(ident);
        // The limit of 31 keeps the shift below within the 32-bit mask.
        if (!element || *element < 0 || *element > 31)
            throw TParser::Error(Token().Line, "識別子 " + ident + " はプロパティ " + Path + " の要素にありません");
        // Elements with ordinals 0 and 2 give 1 | 4 = 5; naming an element twice changes nothing.
        bits |= std::uint32_t {1} << *element;
        FParser.Next();
        if (IsSymbol(Token(), ']'))
            break;
        if (!IsSymbol(Token(), ','))
            throw TParser::Error(Token().Kind == TKind::EndOfText ? line : Token().Line,
                                 "集合の中には ',' か ']' が必要です");
        FParser.Next();
    }
    Guarded(line, [&] { Property.SetOrdinal(Instance, bits); });
    FParser.Next();
}

void TReader::ReadEvent(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path)
{
    const int line = Token().Line;
    const std::string& name = ExpectIdentifier("プロパティ " + Path + " にはイベントハンドラの名前が必要です");
    std::any handler;
    // For nil the handler stays an empty std::any, which makes BindHandler clear the event.
    if (!IsWord(Token(), "nil")) {
        // Looked up on the root even when the event belongs to a nested child, and bound to the
        // root instance below.
        const THandlerInfo* info = FRoot->ClassInfo().FindHandler(name);
        if (info == nullptr)
            throw TParser::Error(line, "イベントハンドラ " + name + " は " + FRoot->ClassName() + " にありません");
        handler = Guarded(line, [&] { return info->Bind(*FRoot); });
    }
    const bool bound = Guarded(line, [&] { return Property.BindHandler(Instance, handler, name); });
    if (!bound)
        throw TParser::Error(line, "イベントハンドラ " + name + " の引数がイベント " + Path + " に合いません");
    FParser.Next();
}

// The event stays unbound, as if the description had not named a handler.
void TReader::DropEvent(const std::string& Path)
{
    ExpectIdentifier("プロパティ " + Path + " にはイベントハンドラの名前が必要です");
    FParser.Next();
}

void TReader::ReadReference(TPersistent& Instance, const TPropertyInfo& Property, const std::string& Path)
{
    const int line = Token().Line;
    const std::string& name = ExpectIdentifier("プロパティ " + Path + " にはコンポーネントの名前が必要です");
    // nil needs no lookup and is set at once. A name is queued with pointers to the instance and
    // property, which have to stay valid until ResolveFixups.
    if (IsWord(Token(), "nil"))
        Guarded(line, [&] { Property.SetComponent(Instance, nullptr); });
    else
        FFixups.push_back({&Instance, &Property, name, line}); // it may be defined further down
    FParser.Next();
}

void TReader::ReadBinary(const TFiler::TBinaryProperty& Property, const std::string& Path)
{
    const TParser::TToken& token = Token();
    // Inline and external values both end up here, so ReadData gets the same kind of stream for
    // either.
    std::vector<std::uint8_t> bytes;
    if (token.Kind == TKind::Binary) {
        bytes = token.Bytes;
    } else if (token.Kind == TKind::External) {
        // Asked only when an external value turns up, so a description without one loads with no
        // resolver; calling an empty std::function would throw std::bad_function_call.
        if (!FResolver)
            throw TParser::Error(token.Line, "外部のバイナリ '" + token.Text + "' を読む手段が与えられていません");
        bytes = Guarded(token.Line, [&] { return FResolver(token.Text); });
    } else {
        throw TParser::Error(token.Line, "プロパティ " + Path + " には { } で囲んだバイナリ値が必要です");
    }
    TMemoryStream stream(std::move(bytes));
    Guarded(token.Line, [&] { Property.ReadData(stream); });
    FParser.Next();
}

void TReader::ResolveFixups()
{
    // Runs in text order after the whole tree is read, so reference setters are called later than
    // those of the other properties, wherever they stood in the text.
    for (const TFixup& fixup : FFixups) {
        // The root's own name is compared first, so a reference can point to the root itself.
        TComponent* target = SameText(fixup.Name, FRoot->Name()) ? FRoot : FRoot->FindComponent(fixup.Name);
        if (target == nullptr)
            throw TParser::Error(fixup.Line, "コンポーネント " + fixup.Name + " が見つかりません");
        // A target of the wrong class makes the setter throw; Guarded reports that at the line of
        // the reference.
        Guarded(fixup.Line, [&] { fixup.Property->SetComponent(*fixup.Instance, target); });
    }
}

const std::string& TReader::ExpectIdentifier(const std::string& Message) const
{
    if (Token().Kind != TKind::Identifier)
        throw TParser::Error(Token().Line, Message);
    // Refers to the current token, which is not consumed: callers use or copy the text before they
    // call Next().
    return Token().Text;
}
