#include "platform/base/TComponent.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TList.h"
#include "platform/base/TPropertyInfo.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

bool IsIdentifier(const std::string& Text)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !Text.empty() && letter(Text.front())
           && std::all_of(Text.begin(), Text.end(), [&](char c) { return letter(c) || digit(c); });
}

// The index key: names compare as SameText does, ASCII letters without case.
std::string NameKey(std::string_view Name)
{
    std::string key(Name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

} // namespace

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner)
{
    if (FOwner == nullptr)
        return;
    // From here the owner's unique_ptr will delete this component, so one given an owner must be
    // created with new.
    FOwner->FComponents.emplace_back(this);
    if (FOwner->FComponentState.Contains(csDesigning))
        FComponentState.Include(csDesigning);
}

TComponent::~TComponent()
{
    // Detach each child before deleting it so its own destructor finds no owner to leave.
    FNameIndex.clear();
    while (!FComponents.empty()) {
        std::unique_ptr<TComponent> last = std::move(FComponents.back());
        FComponents.pop_back();
        last->FOwner = nullptr;
    }
    if (FOwner != nullptr)
        FOwner->RemoveComponent(this);
}

const TClassInfo& TComponent::StaticClassInfo()
{
    static const TClassInfo info("TComponent", &TPersistent::StaticClassInfo(),
                                 {
                                     IntegerProperty<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag, 0),
                                 });
    return info;
}

const TClassInfo& TComponent::ClassInfo() const
{
    return StaticClassInfo();
}

void TComponent::SetName(const std::string& Value)
{
    if (Value == FName)
        return;
    if (!Value.empty() && !IsIdentifier(Value))
        throw Exception("'" + Value + "' はコンポーネント名として正しくありません");
    if (!Value.empty() && FOwner != nullptr) {
        const TComponent* other = FOwner->FindComponent(Value);
        if (other != nullptr && other != this)
            throw Exception(Value + " という名前のコンポーネントはすでにあります");
    }
    if (FOwner != nullptr) {
        FOwner->Unindex(this);
        if (!Value.empty())
            FOwner->FNameIndex[NameKey(Value)] = this;
    }
    FName = Value;
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        ThrowListIndexError(Index);
    return FComponents[static_cast<std::size_t>(Index)].get();
}

TComponent* TComponent::FindComponent(const std::string& Name) const
{
    if (Name.empty())
        return nullptr;
    const auto found = FNameIndex.find(NameKey(Name));
    return found != FNameIndex.end() ? found->second : nullptr;
}

void TComponent::SetDesigning(bool Value)
{
    if (Value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    for (const auto& component : FComponents)
        component->SetDesigning(Value);
}

void TComponent::Loaded()
{
    FComponentState.Exclude(csLoading);
}

void TComponent::AcceptChild(TComponent* Child)
{
    throw Exception(ClassName() + " の中に " + Child->ClassName() + " を置くことはできません");
}

void TComponent::AdoptRootChild(TComponent*)
{}

void TComponent::GetChildren(const std::function<void(TComponent*)>&) const
{}

// From the back: components usually go in the reverse order of their creation.
void TComponent::RemoveComponent(TComponent* Component)
{
    const auto found = std::find_if(FComponents.rbegin(), FComponents.rend(),
                                    [&](const auto& owned) { return owned.get() == Component; });
    if (found == FComponents.rend())
        return;
    Unindex(Component);
    found->release(); // Component is being destroyed by someone else
    FComponents.erase(std::next(found).base());
}

void TComponent::Unindex(const TComponent* Component)
{
    if (Component->FName.empty())
        return;
    const auto found = FNameIndex.find(NameKey(Component->FName));
    if (found != FNameIndex.end() && found->second == Component)
        FNameIndex.erase(found);
}
