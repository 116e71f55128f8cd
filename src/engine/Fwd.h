#pragma once

/// The engine's classes, for headers that only hold pointers to them.
namespace engine {

// scene/
class Component;
class Object;
class Scene;
/// An object, where only its pose and its place in the hierarchy matter.
using Transform = Object;

// physics/
class BoxCollider;
class CapsuleCollider;
class Collider;
class FixedJoint;
class RagdollJoint;
class RigidBody;
class SphereCollider;

// animation/ and ik/
class AnimationClip;
class Animator;
class FullBodyIk;
class HandInteractions;
class InteractionTarget;
class LookAtIk;
struct Effector;

// render/
class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class Texture;
struct Material;

// ui/
class UiAnimation;
class UiButton;
class UiImage;
class UiRect;
class UiText;

// audio/
class AudioSource;

}  // namespace engine
