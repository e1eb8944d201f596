#pragma once

#include <array>
#include <string>

#include "hud/CaptionBanner.h"
#include "hud/GolfEffect.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// The score banners of a finished hole, on the real frame time. Hole in one to birdie live 3 s
// and raise the cup particle at the start: the template "Effect/Particle/Nice_buddy2" at the
// selected hole's cup, with clip 0 of the particle bank, destroyed 3 s later.
class ScoreEffectCup : public GolfEffect {
  public:
    static constexpr const char* kParticle = "Effect/Particle/Nice_buddy2";
    Handle<GameObject> m_Object;  // the cup particle it created

  protected:
    float Life() const override { return 3.0f; }
    void Effect_Init() override;
};

class ScoreEffect01 : public ScoreEffectCup {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect01";
};

class ScoreEffect02 : public ScoreEffectCup {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect02";
};

class ScoreEffect03 : public ScoreEffectCup {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect03";
};

class ScoreEffect04 : public ScoreEffectCup {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect04";
};

class ScoreEffect05 : public GolfEffect {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect05";

  protected:
    float Life() const override { return 3.0f; }
};

// Bogey to double par: 2.5 s.
class ScoreEffectOver : public GolfEffect {
  protected:
    float Life() const override { return 2.5f; }
};

class ScoreEffect06 : public ScoreEffectOver {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect06";
};

class ScoreEffect07 : public ScoreEffectOver {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect07";
};

class ScoreEffect08 : public ScoreEffectOver {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect08";
};

class ScoreEffect09 : public ScoreEffectOver {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect09";
};

class ScoreEffect10 : public ScoreEffectOver {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect10";
};

// No score name applies: the strokes over par as the spawner wrote them.
class ScoreEffect11 : public ScoreEffectOver {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect11";
    Handle<Text> m_Score;  // the strokes-over-par text

    // "m_Score" shows the text as sent.
    void OnMessage(const std::string& name, const std::string& argument) override;
};

// The nice-putt banner: the banner motion on one box and a caption pair, 2 s.
class ScoreEffect12 : public CaptionBanner {
  protected:
    std::string StartCaption() const override;
};

// A mini game's score in three digit widgets, with clip 4 of the event bank once past 0.5 s;
// 2 s.
class ScoreEffect13 : public GolfEffect {
  public:
    static constexpr const char* kTemplate = "Effect/Score/ScoreEffect13";
    std::array<Handle<Image>, 2> m_Sign;  // the signs; the spawner shows one
    std::array<Handle<Text>, 3> m_Score;  // hundreds, tens, units
    int m_ScoreNum = 0;                   // the score, written by the spawner
    bool m_SoundEvent = false;            // the sound was played

    // "m_ScoreNum" with a whole number sets the score (other text keeps it); "m_Sign" with a
    // sign's index shows that sign alone.
    void OnMessage(const std::string& name, const std::string& argument) override;

  protected:
    float Life() const override { return 2.0f; }
    void Effect_Frame() override;
};
