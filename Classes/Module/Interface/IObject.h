#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <utility>

#include "API/Handler.h"
#include "Module/Interface/Descriptor.h"
#include "Module/Interface/ITable.h"
#include "Public/MultiSys.h"

namespace engine {
class Node;
}
namespace tcore {
class ICore;
}

/// One entity of a battle: typed attributes, tables and a view. Keep its id rather than the pointer.
///
/// A descriptor of another type than the operation's, or one that is not the kind's, is a failed check: a read then
/// gives 0 or an empty text, a write false. The `flag` of a write means nothing here; the callbacks receive it.
class IObject {
public:
    /// Called after a write, with the old and the new value. It may write, register and destroy as it likes; once the
    /// object is destroyed, its remaining callbacks are not called.
    template <class Value>
    using ChangeHandler =
        tcore::Handler<void(tcore::ICore*, IObject*, const dc::layout&, const Value& old, const Value& now, bool flag)>;
    /// The same for any type: the values are a `long long`, a `float` or the characters of a text.
    using AttributeHandle =
        tcore::Handler<void(tcore::ICore*, IObject*, const dc::layout&, const void* old, const void* now, bool flag)>;

    virtual ~IObject() = default;

    virtual long long GetID() const = 0;
    /// The name of its kind.
    virtual const char* GetName() const = 0;
    virtual std::span<const dc::layout> GetLayout() const = 0;

    /// Writing the value that the attribute has already runs no callback.
    virtual bool SetAttrInt64(const dc::layout& attribute, long long value, bool flag = false) = 0;
    /// Runs the callbacks whether or not the value changes.
    virtual bool SetAttrFloat(const dc::layout& attribute, float value, bool flag = false) = 0;
    /// Likewise. What does not fit the attribute is cut.
    virtual bool SetAttrString(const dc::layout& attribute, const char* value, bool flag = false) = 0;

    /// For the indexes that the server sends.
    bool SetAttrInt64ByIndex(int index, long long value, bool flag = false) {
        const dc::layout* attribute = AttributeAt(index);
        return attribute && SetAttrInt64(*attribute, value, flag);
    }
    bool SetAttrFloatByIndex(int index, float value, bool flag = false) {
        const dc::layout* attribute = AttributeAt(index);
        return attribute && SetAttrFloat(*attribute, value, flag);
    }
    bool SetAttrStringByIndex(int index, const char* value, bool flag = false) {
        const dc::layout* attribute = AttributeAt(index);
        return attribute && SetAttrString(*attribute, value, flag);
    }

    virtual long long GetAttrInt64(const dc::layout& attribute) const = 0;
    virtual float GetAttrFloat(const dc::layout& attribute) const = 0;
    virtual const char* GetAttrString(const dc::layout& attribute) const = 0;
    /// A 64-bit attribute that holds an angle, a level or the id of a configuration record.
    int GetAttrInt(const dc::layout& attribute) const { return static_cast<int>(GetAttrInt64(attribute)); }

    /// Null, with a failed check, when the kind has no such table.
    virtual ITable* FindTable(int index) const = 0;

    /// The object keeps its view alive, but never takes it off the screen.
    virtual void SetViewNode(engine::Node* node) = 0;
    virtual engine::Node* GetViewNode() const = 0;
    /// Null when there is no view, or it is of another class.
    template <class View>
    View* GetView() const {
        return dynamic_cast<View*>(GetViewNode());
    }

    /// Callbacks last as long as the object. Those for any attribute run first, then those of the attribute written,
    /// each in the order registered. Registering a function again for the same attribute changes nothing.
    virtual bool RegAttrModifyCall(const dc::layout& attribute, AttributeHandle handle) = 0;
    virtual bool RegAttrModifyAnyCall(AttributeHandle handle) = 0;

    ///     player->TRegAttrModifyCall(dc::player::score, HANDLER(Rank::on_player_score_change));
    template <class Value>
    bool TRegAttrModifyCall(const dc::layout& attribute, ChangeHandler<Value> handler) {
        static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, long long>);
        if (!TCHECK(attribute.type == (std::is_same_v<Value, float> ? dc::Type::Float : dc::Type::Int64))) return false;
        return RegAttrModifyCall(attribute, {TAttrHandle<Value>{std::move(handler.call)}, handler.key, handler.name});
    }

    /// Hands the untyped values of a write on to a handler of the attribute's own type.
    template <class Value>
    struct TAttrHandle {
        void OnModify(tcore::ICore* core, IObject* object, const dc::layout& written, const void* old, const void* now,
                      bool flag) const {
            call(core, object, written, *static_cast<const Value*>(old), *static_cast<const Value*>(now), flag);
        }
        void operator()(tcore::ICore* core, IObject* object, const dc::layout& written, const void* old,
                        const void* now, bool flag) const {
            OnModify(core, object, written, old, now, flag);
        }

        std::function<void(tcore::ICore*, IObject*, const dc::layout&, const Value&, const Value&, bool)> call;
    };

private:
    const dc::layout* AttributeAt(int index) const {
        const std::span<const dc::layout> attributes = GetLayout();
        if (!TCHECK(index >= 0 && std::cmp_less(index, attributes.size()))) return nullptr;
        return &attributes[static_cast<std::size_t>(index)];
    }
};
