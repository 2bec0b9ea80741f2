#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/random.h"
#include "engine/render/graphic.h"

namespace lk {

struct Sprite;

// Sparks, steam and confetti: a picture emitted at a rate or in a burst, each copy flying off at a speed and
// angle drawn from a range, pulled by gravity, growing or shrinking and fading over its life. Its chance is
// its own, seeded from the node's name, so effects never change the game's random sequence.
class ParticleEmitter : public Graphic {
  LK_COMPONENT(ParticleEmitter)
 public:
  ParticleEmitter() : Graphic(false) { WantUpdates(UPDATE); }

  void Play();
  // Stops emitting; the copies in flight live out their lives.
  void StopEmitting() { emitting = false; }
  void Burst(int count);
  bool Emitting() const { return emitting; }
  // The longest a copy can live, for removing an effect once it has died down.
  float MaxLifetime() const { return lifetime.y; }

  void Update(float deltaTime) override;
  void Draw(DrawList& list, float alpha) override;
  void Bind(Binder& bind) override;
  void Start() override;

 private:
  struct Particle {
    glm::vec2 position;
    glm::vec2 velocity;
    float age;
    float life;
    float spin;
    float rotation;
  };

  void Emit();

  std::string spriteName;
  const Sprite* sprite = nullptr;
  float rate = 10.0f;
  int burst = 0;
  float duration = 0.0f;  // 0: emits until stopped
  glm::vec2 lifetime{0.6f, 1.0f};
  glm::vec2 speed{80.0f, 160.0f};
  glm::vec2 angle{60.0f, 120.0f};  // degrees, 90 is up
  glm::vec2 gravity{0.0f, 0.0f};
  glm::vec2 size{1.0f, 0.2f};    // scale at birth and at death
  glm::vec2 spread{0.0f, 0.0f};  // the emitting area around the node
  Color endColor = Color::Clear();
  bool playOnStart = true;
  bool emitting = false;
  float emitted = 0.0f;
  float elapsed = 0.0f;
  std::vector<Particle> particles;
  Random random;
};

}  // namespace lk
