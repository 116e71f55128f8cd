#pragma once

#include "game/common/Common.h"

namespace game {

class Recorder;
class SliderMousePos;

/// Gives way to the three choices for a new key.
class KeyFrameButton : public Component {
public:
    Object* me = nullptr;
    Object* cut = nullptr;
    Object* move = nullptr;
    Object* cancel = nullptr;
    REQUIRED_REFERENCES(me, cut, move, cancel)

    void OnTouched() override;
};

/// One of those choices. Each brings the key button back.
class CameraKeyOption : public Component {
public:
    Recorder* recorder = nullptr;
    Object* main = nullptr;
    Object* cut = nullptr;
    Object* move = nullptr;
    Object* cancel = nullptr;
    REQUIRED_REFERENCES(recorder, main, cut, move, cancel)

protected:
    void CloseOptions();
};

class CameraKeyCut : public CameraKeyOption {
public:
    void OnTouched() override;
};

class CameraKeyMove : public CameraKeyOption {
public:
    void OnTouched() override;
};

class CameraKeyCancel : public CameraKeyOption {
public:
    void OnTouched() override { CloseOptions(); }
};

/// A key's mark on the slider. A touch jumps to the key and offers to delete it.
class CamKeyMarkColl : public Component {
public:
    using NewMark = Event<>;
    static inline NewMark CloseOptions;

    Recorder* recorder = nullptr;
    SliderMousePos* slider = nullptr;
    Object* deleteButton = nullptr;
    Object* cancel = nullptr;
    REQUIRED_REFERENCES(deleteButton, cancel)

    Vec3 pos;
    float frame = 0;

    void Close();

    void OnEnable() override;
    void OnDisable() override;
    void OnTouched() override;
};

class CamKeyDelete : public Component {
public:
    Recorder* recorder = nullptr;
    int frame = 0;
    int listRef = 0;  ///< The mark's index among the recorder's.

    void OnEnable() override;
    void OnTouched() override;
};

class CamKeyCancel : public Component {
public:
    Object* deleteButton = nullptr;
    Object* cancel = nullptr;
    REQUIRED_REFERENCES(deleteButton, cancel)

    void OnTouched() override;
};

}  // namespace game
