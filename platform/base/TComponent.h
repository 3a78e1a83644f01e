#pragma once
// A named part of a form. Its owner keeps it in creation order and destroys
// it (last created first); a stored description creates and names it.
#include "platform/base/TPersistent.h"
#include "platform/base/TSet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

enum TComponentStateItem { csLoading, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

class TComponent : public TPersistent {
public:
    // Registers with AOwner, which then owns this component.
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    const std::string& Name() const { return FName; }
    // Throws Exception when Value is not an identifier or a sibling already has it.
    // Virtual: a control may carry its name on into its caption.
    virtual void SetName(const std::string& Value);
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t Value) { FTag = Value; }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    // The owned component called Name (in any case), or null.
    TComponent* FindComponent(const std::string& Name) const;

    TComponentState ComponentState() const { return FComponentState; }
    // Marks this component and all it owns as edited by a tool rather than run.
    void SetDesigning(bool Value);

    // Called once the whole description is read and references are resolved.
    // Overrides call this first; it clears csLoading.
    virtual void Loaded();

    // A description nests Child's object inside this one's (a menu's items).
    // Child is owned by the root all the same; by default nothing may nest.
    virtual void AcceptChild(TComponent* Child);
    // A component the description places directly inside this root. A form
    // makes its controls its children; other roots take nothing from it.
    virtual void AdoptRootChild(TComponent* Child);
    // The components the writer nests inside this one, in order: the inverse of AcceptChild.
    virtual void GetChildren(const std::function<void(TComponent* Child)>& Proc) const;

private:
    friend class TReader; // marks what it reads as loading

    void RemoveComponent(TComponent* Component);
    void Unindex(const TComponent* Component);

    TComponent* FOwner;
    std::vector<std::unique_ptr<TComponent>> FComponents;
    // The named ones among FComponents, by name in lower case: a description
    // of many siblings checks each new name and resolves each reference here.
    std::unordered_map<std::string, TComponent*> FNameIndex;
    std::string FName;
    std::int32_t FTag = 0;
    TComponentState FComponentState;
};
