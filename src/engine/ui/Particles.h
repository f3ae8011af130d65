// A simple particle emitter drawn as a widget: bursts and a steady rate of small quads
// (an atlas frame or flat colour) that move, fall, shrink and fade over their life.
// Randomness comes from the engine's seeded source so runs replay.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"

namespace eng::ui {

class ParticleEmitter : public Sprite {
public:
    float rate = 0.f;  // particles per second; 0 emits only bursts
    int burstOnStart = 0;
    float lifetime = 1.f;
    float speedMin = 50.f, speedMax = 150.f;  // units per second
    float angle = 90.f, spread = 360.f;       // degrees: direction and cone width
    Vec2 gravity{0.f, -200.f};
    float startSize = 16.f, endSize = 4.f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    int maxParticles = 200;

    void Burst(int count);
    int LiveCount() const { return static_cast<int>(particles_.size()); }
    void Advance(float seconds);
    void Clear() { particles_.clear(); }

    void Start() override;
    void Update() override;
    // Particles fly beyond the emitter's rectangle.
    bool DrawsInsideRect() const override { return false; }
    void Fill(MeshList& out) override;
    static void DescribeProperties(PropertyTable& t);

private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0.f;
    };
    std::vector<Particle> particles_;
    float carry_ = 0.f;
};

}  // namespace eng::ui
