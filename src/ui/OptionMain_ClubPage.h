#pragma once

#include <array>
#include <atomic>
#include <string>

#include "model/GolfOption.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The per-club pages of the golf settings, one family: five rows (driver, wood, iron, wedge,
// putter), each a club name and the value of one option. A button adds its step (times the
// row's scale), clamps to the row's range and saves. The members below differ only in the
// options their rows edit and how the values read.
class OptionMain_ClubPage : public Component {
  public:
    using Pair = std::array<Handle<Text>, 2>;
    static constexpr int kRows = 5;

    struct Row {
        std::atomic<int> _GolfLib::GolfOption::*field;
        int min;
        int max;
        int scale;  // option units per button step
        std::string (*text)(int value);
    };

    Pair m_Driver;
    Pair m_Wood;
    Pair m_Iron;
    Pair m_Wedge;
    Pair m_Putter;

    void Start() override;
    void Update() override;

    void Driver_ButClick(int step) { Change(0, step); }
    void Wood_ButClick(int step) { Change(1, step); }
    void Iron_ButClick(int step) { Change(2, step); }
    void Wedge_ButClick(int step) { Change(3, step); }
    void Putter_ButClick(int step) { Change(4, step); }

    // The hit-shot direction text: an arrow by the sign and the count of whole 25-unit steps.
    static std::string HitAngleText(int value);
    // Tenths of a degree as degrees with one decimal and the degree mark.
    static std::string DegreeText(int value);
    // A distance factor in per cent as the steps of two around 100.
    static std::string FactorText(int value);

  protected:
    virtual const std::array<Row, kRows>& Rows() const = 0;

  private:
    std::array<Pair*, kRows> Pairs() { return {&m_Driver, &m_Wood, &m_Iron, &m_Wedge, &m_Putter}; }
    void Change(int row, int step);
};

// Distance factors of hit shots.
class OptionMain_Dist1 : public OptionMain_ClubPage {
  protected:
    const std::array<Row, kRows>& Rows() const override;
};

// Distance factors of empty swings.
class OptionMain_Dist2 : public OptionMain_ClubPage {
  protected:
    const std::array<Row, kRows>& Rows() const override;
};

// Direction corrections of hit shots.
class OptionMain_Angle1 : public OptionMain_ClubPage {
  protected:
    const std::array<Row, kRows>& Rows() const override;
};

// Direction corrections of empty swings, with a title of its own.
class OptionMain_Angle2 : public OptionMain_ClubPage {
  public:
    Handle<Text> m_Title;
    void Start() override;

  protected:
    const std::array<Row, kRows>& Rows() const override;
};
