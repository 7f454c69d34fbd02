#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// The two-button alert of the boot scene, which shows before the core and its dialogs exist.
class AlertController {
public:
    using Callback = std::function<void()>;

    static AlertController* getInstance();
    /// Lets go of the alert; the next use makes it anew.
    static void destroyInstance();

    /// Moves the alert onto `parent`. A null text is replaced by a stock one; a button without a callback only closes
    /// the alert. The confirming button is the right one.
    void show(engine::Node* parent, const char* title, const char* message, const char* confirmText, Callback onConfirm,
              const char* cancelText, Callback onCancel);

private:
    AlertController();

    void SetText(const char* name, const char* text);
    void SetButton(const char* name, const char* title, Callback onPress);
    void Answer(const Callback& callback);

    engine::Ref<engine::Node> m_layer;
    engine::Ref<engine::Node> m_layout;
    bool m_awaitingAnswer = false;
};
