#pragma once

#include "hud/CaptionBanner.h"
#include "hud/GateBanner.h"

// The landing-area banners of a golf ball at rest, on the real frame time, each naming its
// ground in the interface language (Korean shows the English caption). Green, fairway and
// rough fade their background with the captions; the others fade only the captions. Drop and
// apron are complete members without a template.
class AreaEffect01 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect01";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect02 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect02";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect03 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect03";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect04 : public CaptionBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect04";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect05 : public CaptionBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect05";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect06 : public CaptionBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect06";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect07 : public CaptionBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect07";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect08 : public CaptionBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Area/AreaEffect08";

  protected:
    std::string StartCaption() const override;
};

class AreaEffect09 : public CaptionBanner {
  protected:
    std::string StartCaption() const override;
};

class AreaEffect10 : public CaptionBanner {
  protected:
    std::string StartCaption() const override;
};
