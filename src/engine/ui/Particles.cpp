/*
 * Simulates short-lived particles in the emitter's local space and draws each as one quad. Update
 * passes the frame's time to Advance, which moves and ages the live ones, removes the expired and
 * then emits new ones through Burst. Fill changes nothing in the particles: size and colour are
 * worked out from age at each draw.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/PropertyTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Texture.h"

namespace eng::ui {

void ParticleEmitter::Burst(int count) {
    // At maxParticles the rest of the burst is dropped, not held for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The spread is centred on the angle: 90 with a spread of 60 gives 60 to 120 degrees.
        // Angle is drawn before speed, and replays depend on that order.
        float a = (angle + Random::Range(-spread * 0.5f, spread * 0.5f)) * 3.14159265f / 180.f;
        float s = Random::Range(speedMin, speedMax);
        particles_.push_back({{0, 0}, {std::cos(a) * s, std::sin(a) * s}, 0.f});
    }
}

void ParticleEmitter::Advance(float dt) {
    for (Particle& p : particles_) {
        p.vel += gravity * dt;
        p.pos += p.vel * dt;
        p.age += dt;
    }
    // Expired particles go before new ones are emitted, which frees their places under
    // maxParticles.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (rate > 0.f) {
        // Carries the fraction between frames: at rate 30 and 0.02 s, the first step makes 0.6 and
        // emits none, the second reaches 1.2, emits one and keeps 0.2.
        carry_ += rate * dt;
        int n = static_cast<int>(carry_);
        carry_ -= static_cast<float>(n);
        Burst(n);
    }
}

void ParticleEmitter::Start() {
    if (burstOnStart > 0) Burst(burstOnStart);
}

void ParticleEmitter::Update() {
    Advance(Time::DeltaTime());
}

void ParticleEmitter::Fill(MeshList& out) {
    if (particles_.empty()) return;
    RectF uv{0, 0, 1, 1};
    const AtlasFrame* f = Frame();
    WidgetMesh& mesh = out.Add(f ? GetAtlas()->GetTexture() : nullptr);
    if (f)
        uv = FrameUv(f->rect, static_cast<float>(mesh.texture->Width()),
                     static_cast<float>(mesh.texture->Height()));
    for (const Particle& p : particles_) {
        // A lifetime of 0 or less counts as fully aged, which avoids dividing by zero.
        float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
        float size = startSize + (endSize - startSize) * t;
        Quad q = SimpleQuad({p.pos.x - size * 0.5f, p.pos.y - size * 0.5f, size, size}, uv);
        q.color = Color::Lerp(startColor, endColor, t);
        mesh.quads.push_back(q);
    }
}

void ParticleEmitter::DescribeProperties(PropertyTable& t) {
    Sprite::DescribeProperties(t);
    t.Value("rate", &ParticleEmitter::rate);
    t.Value("burstOnStart", &ParticleEmitter::burstOnStart);
    t.Value("lifetime", &ParticleEmitter::lifetime);
    t.Value("speedMin", &ParticleEmitter::speedMin);
    t.Value("speedMax", &ParticleEmitter::speedMax);
    t.Value("angle", &ParticleEmitter::angle);
    t.Value("spread", &ParticleEmitter::spread);
    t.Value("gravity", &ParticleEmitter::gravity);
    t.Value("startSize", &ParticleEmitter::startSize);
    t.Value("endSize", &ParticleEmitter::endSize);
    t.Value("startColor", &ParticleEmitter::startColor);
    t.Value("endColor", &ParticleEmitter::endColor);
    t.Value("maxParticles", &ParticleEmitter::maxParticles);
}

}  // namespace eng::ui
