/*
 * Emits particles at a steady rate or in bursts, moves them each update and draws them in world
 * space. Update emits first, then ages and moves all particles, and finally removes the expired
 * ones. Draw works size and colour out from each particle's age.
 */
#include "engine/render/particle_emitter.h"

#include <cmath>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_drawing.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(ParticleEmitter);
LK_REGISTER_TAG("particles", {"ParticleEmitter"});

namespace {

// Upper limit for each emitter; Emit drops further particles until old ones expire.
constexpr std::size_t kMaxParticles = 512;

}  // namespace

void ParticleEmitter::Start() {
  // Seeded from the node's path, so emitters at different paths do not normally share one random
  // sequence.
  random.Seed(std::hash<std::string>{}(GetNode().Path()));
  if (playOnStart) Play();
}

void ParticleEmitter::Play() {
  emitting = true;
  // Restarts the timing only; particles already alive carry on.
  emitted = 0.0f;
  elapsed = 0.0f;
  if (burst > 0) Burst(burst);
}

void ParticleEmitter::Burst(int count) {
  for (int i = 0; i < count; ++i) Emit();
}

void ParticleEmitter::Emit() {
  if (particles.size() >= kMaxParticles) return;
  const float a = glm::radians(random.Range(angle.x, angle.y));
  const float v = random.Range(speed.x, speed.y);
  // The position is stored in world space, so a particle does not follow the node afterwards. The
  // spread is a full width: 40 gives offsets from -20 to 20.
  const glm::vec2 origin = glm::vec2(GetNode().WorldPosition()) +
                           glm::vec2(random.Range(-spread.x, spread.x), random.Range(-spread.y, spread.y)) * 0.5f;
  particles.push_back({origin, glm::vec2(std::cos(a), std::sin(a)) * v, 0.0f, random.Range(lifetime.x, lifetime.y),
                       random.Range(-90.0f, 90.0f), random.Range(0.0f, 360.0f)});
}

void ParticleEmitter::Update(float deltaTime) {
  if (emitting) {
    elapsed += deltaTime;
    if (rate > 0.0f) {
      // The fraction is carried over: a rate of 30 over 0.05 seconds gives 1.5, so one particle
      // now and 0.5 kept.
      emitted += rate * deltaTime;
      while (emitted >= 1.0f) {
        Emit();
        emitted -= 1.0f;
      }
    }
    // A duration of zero or less emits without end.
    if (duration > 0.0f && elapsed >= duration) emitting = false;
  }
  for (Particle& p : particles) {
    p.age += deltaTime;
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    p.rotation += p.spin * deltaTime;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEmitter::Draw(DrawList& list, float alpha) {
  if (particles.empty()) return;
  if (sprite == nullptr) {
    sprite = spriteName.empty() ? &list.GetAssets().White() : &list.GetAssets().GetSprite(spriteName);
  }
  const float nodeScale = GetNode().WorldScale().x;
  for (const Particle& p : particles) {
    // A life of zero counts as finished, which avoids dividing by zero.
    const float t = p.life > 0.0f ? p.age / p.life : 1.0f;
    const float s = (size.x + (size.y - size.x) * t) * nodeScale * (sprite->page == nullptr ? 8.0f : 1.0f);
    glm::mat3 m = glm::translate(glm::mat3(1.0f), p.position);
    m = glm::rotate(m, glm::radians(p.rotation));
    m = glm::scale(m, glm::vec2(s));
    Color tint = Lerp(color, endColor, t);
    tint.a *= alpha;
    SpriteDrawing::Draw(list, *sprite, m, tint);
  }
}

void ParticleEmitter::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Field("sprite", spriteName);
  bind.Field("rate", rate);
  bind.Field("burst", burst);
  bind.Field("duration", duration);
  bind.Field("lifetime", lifetime);
  bind.Field("speed", speed);
  bind.Field("angle", angle);
  bind.Field("gravity", gravity);
  bind.Field("particle-size", size);
  bind.Field("spread", spread);
  bind.Field("end-color", endColor);
  bind.Field("play", playOnStart);
}

}  // namespace lk
