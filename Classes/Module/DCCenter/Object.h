#pragma once

#include <list>
#include <memory_resource>
#include <span>
#include <utility>
#include <vector>

#include "Module/DCCenter/Memony.h"
#include "Module/Interface/IObject.h"
#include "Public/TString.h"
#include "engine/base/Ref.h"

namespace game {

struct Pools;
class Table;

/// Lives in `Pools::objects`, to which `Release` returns it.
class Object final : public IObject {
public:
    Object(const char* kind, long long id, const MemonyLayout& attributes, std::span<const TableLayout* const> tables,
           Pools& pools);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// From inside one of the object's own callbacks, this takes effect when the write that called it has ended.
    void Release();
    /// True the first time only: a destruction callback may ask for the same destruction again.
    bool BeginDestruction() { return !std::exchange(m_destroying, true); }

    long long GetID() const override { return m_id; }
    const char* GetName() const override { return m_kind.c_str(); }
    std::span<const dc::layout> GetLayout() const override { return m_block->Layout().Descriptors(); }

    bool SetAttrInt64(const dc::layout& attribute, long long value, bool flag) override;
    bool SetAttrFloat(const dc::layout& attribute, float value, bool flag) override;
    bool SetAttrString(const dc::layout& attribute, const char* value, bool flag) override;
    long long GetAttrInt64(const dc::layout& attribute) const override { return m_block->GetInt64(attribute); }
    float GetAttrFloat(const dc::layout& attribute) const override { return m_block->GetFloat(attribute); }
    const char* GetAttrString(const dc::layout& attribute) const override { return m_block->GetString(attribute); }

    ITable* FindTable(int index) const override;
    void SetViewNode(engine::Node* node) override;
    engine::Node* GetViewNode() const override { return m_view.get(); }

    bool RegAttrModifyCall(const dc::layout& attribute, AttributeHandle handle) override;
    bool RegAttrModifyAnyCall(AttributeHandle handle) override;

private:
    static constexpr int kAnyAttribute = -1;
    static constexpr int kMaxKindName = 32;

    struct Callback {
        int attribute;
        AttributeHandle handle;
    };

    void AddCallback(int attribute, AttributeHandle handle);
    /// The object may be gone when this returns.
    void Notify(const dc::layout& attribute, const void* old, const void* now, bool flag);
    /// The callbacks for any attribute, then those of the attribute written, of the first `registered`.
    void EveryAttrChangedCall(const dc::layout& attribute, const void* old, const void* now, bool flag,
                              std::size_t registered);
    void AttrChangedCall(const dc::layout& attribute, const void* old, const void* now, bool flag,
                         std::size_t registered);
    void CallRegistered(std::size_t registered, int wanted, const dc::layout& attribute, const void* old,
                        const void* now, bool flag);

    tlib::TString<kMaxKindName> m_kind;
    long long m_id;
    Pools& m_pools;
    Memony* m_block;
    std::pmr::vector<Table*> m_tables;
    /// A list, because a callback that is running must not move when it registers another.
    std::pmr::list<Callback> m_callbacks;
    engine::Ref<engine::Node> m_view;
    int m_writesNotifying = 0;
    bool m_destroying = false;
    bool m_released = false;
};

}  // namespace game
