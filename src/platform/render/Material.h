#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

// Surface settings for drawing: a shader and its named properties (colours, numbers,
// textures). The main colour is the property "_Color" and the main texture "_MainTex", as the
// usual shaders name them. Materials are shared between renderers through std::shared_ptr; a
// renderer that is given its own copy names it "<name> (Instance)" (see Renderer).
class Material {
  public:
    static constexpr std::string_view kInstanceSuffix = " (Instance)";
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";
    // A second picture property, and the shader that draws with it in place of the main
    // texture (a board whose picture is changed at run time by that name).
    static constexpr std::string_view kMainTex1 = "_MainTex1";
    static constexpr std::string_view kMainTex1Shader = "Custom/MainTex1";

    // A material on the "Standard" shader, main colour white.
    Material();
    // A material on `shader` (null: the backend's default), main colour white.
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy of every setting and property (the name included).
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    // The shader's name, empty when there is none.
    std::string shaderName() const { return shader_ != nullptr ? shader_->name() : std::string(); }

    Color color() const { return GetColor(kColor); }
    void setColor(const Color& c) { SetColor(kColor, c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTex); }
    void setMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTex, std::move(t)); }
    // The texture the shader samples: "_MainTex1" for kMainTex1Shader, else the main texture.
    std::shared_ptr<Texture2D> sampledTexture() const {
        return shaderName() == kMainTex1Shader ? GetTexture(kMainTex1) : mainTexture();
    }
    // Tiling and offset of the main texture's coordinates.
    Vector2 mainTextureScale() const { return mainTextureScale_; }
    void setMainTextureScale(const Vector2& s) { mainTextureScale_ = s; }
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void setMainTextureOffset(const Vector2& o) { mainTextureOffset_ = o; }

    // Named properties. A missing one reads as clear, 0 or null; an empty name is ignored.
    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float v);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The name without any trailing " (Instance)" suffixes.
    static std::string_view BaseName(std::string_view name);
    // Equal names once both are stripped of their instance suffixes, ignoring ASCII case:
    // how surface names are matched against material names.
    static bool SameName(std::string_view a, std::string_view b);

  private:
    std::string name_;
    std::shared_ptr<Shader> shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
    Vector2 mainTextureScale_ = Vector2::one();
    Vector2 mainTextureOffset_ = Vector2::zero();
};
