/*
 * Checks how materials and meshes are shared between renderers and when a private copy is made.
 * Reading through the shared accessors hands back the common object, while material(), materials()
 * and MeshFilter::mesh() replace the slot with a copy on first use and return that same copy
 * afterwards. The remaining tests cover the name comparison that sees through the suffix added to
 * copies, and the property and shader lookups of a single material.
 */
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace {

class MaterialTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }

    static MeshRenderer* MakeRenderer(const char* name) {
        return GameObject::Create(name)->AddComponent<MeshRenderer>();
    }
};

TEST_F(MaterialTest, RendererCopiesAreNamedAsInstancesAndStayPrivate) {
    auto grass = std::make_shared<Material>();
    grass->setName("Grass");
    grass->setColor(Color::green());
    MeshRenderer* a = MakeRenderer("A");
    MeshRenderer* b = MakeRenderer("B");
    a->setSharedMaterial(grass);
    b->setSharedMaterial(grass);

    // The first call to material() is what makes the copy, so it has to come after the shared
    // material is set. Colour and other properties come over from the original.
    const auto own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, grass);
    EXPECT_EQ(own->name(), "Grass (Instance)");
    EXPECT_EQ(own->color(), Color::green());
    own->setColor(Color::red());
    EXPECT_EQ(grass->color(), Color::green());
    // Renderer b never asked for its own material, so it still points at the common one.
    EXPECT_EQ(b->sharedMaterial(), grass);

    // The copy is made once; the renderer's shared slot now holds it.
    EXPECT_EQ(a->material(), own);
    EXPECT_EQ(a->sharedMaterial(), own);
    // A second call must not copy the copy, which would show up as a doubled suffix in the name.
    EXPECT_EQ(a->material()->name(), "Grass (Instance)");

    // Putting a shared material back makes the next copy afresh.
    a->setSharedMaterial(grass);
    // The red set on the earlier copy is gone, because this one is made from grass, which stayed
    // green.
    const auto again = a->material();
    EXPECT_NE(again, own);
    EXPECT_EQ(again->color(), Color::green());

    // A material handed over as the renderer's own is not copied.
    auto mine = std::make_shared<Material>(Shader::Find("Particles/Alpha Blended"));
    mine->setName("Line");
    b->setMaterial(mine);
    EXPECT_EQ(b->material(), mine);
    EXPECT_EQ(b->material()->name(), "Line");
}

TEST_F(MaterialTest, EverySlotGetsItsOwnCopy) {
    auto sand = std::make_shared<Material>();
    sand->setName("Sand");
    auto green = std::make_shared<Material>();
    green->setName("Green");
    MeshRenderer* r = MakeRenderer("Terrain");
    // A renderer without slots answers null from both accessors instead of creating a material.
    EXPECT_EQ(r->material(), nullptr);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // The null in the middle must stay a null slot, so that the later materials keep their
    // indices.
    r->setSharedMaterials({sand, nullptr, green});
    const auto copies = r->materials();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->name(), "Sand (Instance)");
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(copies[2]->name(), "Green (Instance)");
    // The copies have replaced the shared entries, so the shared list now equals them and a second
    // materials() call makes nothing new.
    EXPECT_EQ(r->sharedMaterials(), copies);
    EXPECT_EQ(r->materials(), copies);
}

TEST_F(MaterialTest, NamesMatchIgnoringCaseAndInstanceSuffixes) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Letter case is ignored in the base name, but the suffix is stripped only in its exact
    // spelling, as often as it occurs. A name that is nothing but the suffix has an empty base, so
    // it matches the empty name.
    const Case cases[] = {
        {"Grass", "Grass", true},
        {"Grass", "grass (Instance)", true},
        {"GRASS (Instance) (Instance)", "grass", true},
        {"Grass", "Grass2", false},
        {"Gras", "Grass", false},
        {"Grass (instance)", "Grass", false},  // the suffix is exact
        {"", " (Instance)", true},
        {"Fairway", "Rough", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Material::SameName(c.a, c.b), c.same) << c.a << " / " << c.b;
        // The comparison is repeated with the arguments swapped, since it must be symmetric.
        EXPECT_EQ(Material::SameName(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
    EXPECT_EQ(Material::BaseName("Sand (Instance) (Instance)"), "Sand");
}

TEST_F(MaterialTest, PropertiesAndShaders) {
    Material m;
    EXPECT_EQ(m.shaderName(), "Standard");
    EXPECT_EQ(m.color(), Color::white());
    // A colour that was never set reads as clear, and asking for it does not create the property,
    // as the next check shows.
    EXPECT_EQ(m.GetColor("_TintColor"), Color::clear());
    EXPECT_FALSE(m.HasProperty("_TintColor"));
    m.SetColor("_TintColor", Color::cyan());
    m.SetFloat("_Glossiness", 0.25f);
    // An empty property name is ignored instead of being stored.
    m.SetColor("", Color::red());
    EXPECT_FALSE(m.HasProperty(""));
    auto tex = Texture2D::Create(2, 2);
    m.setMainTexture(tex);
    const Material copy(m);
    EXPECT_EQ(copy.GetColor("_TintColor"), Color::cyan());
    EXPECT_FLOAT_EQ(copy.GetFloat("_Glossiness"), 0.25f);
    // The copied material refers to the same texture object; the pixels are not duplicated.
    EXPECT_EQ(copy.GetTexture(Material::kMainTex), tex);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Missing"), 0.0f);

    // Looking up a name twice gives the same shader object, so shaders can be compared by pointer.
    EXPECT_EQ(Shader::Find("Mobile/Diffuse"), Shader::Find("Mobile/Diffuse"));
    EXPECT_NE(Shader::Find("Mobile/Diffuse"), Shader::Find("Unlit/Color"));
    EXPECT_EQ(Shader::Find(""), nullptr);
    // A null shader is allowed, and the shader name then reads as empty.
    m.setShader(nullptr);
    EXPECT_EQ(m.shaderName(), "");
}

TEST_F(MaterialTest, MeshFilterCopiesItsMeshBeforeEdits) {
    auto shared = PrimitiveMesh::Quad();
    GameObject* go = GameObject::Create("Flag");
    auto* filter = go->AddComponent<MeshFilter>();
    auto* renderer = go->AddComponent<MeshRenderer>();
    // The renderer takes its mesh from the filter on the same object, so it is null until the
    // filter has one and later follows the switch to the private copy.
    EXPECT_EQ(renderer->mesh(), nullptr);
    filter->setSharedMesh(shared);
    EXPECT_EQ(renderer->mesh(), shared);
    const auto own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Quad Instance");
    // Four vertices match the quad's count, so the edit is accepted. The shared quad must keep its
    // old vertices, which proves that the copy owns its data.
    ASSERT_TRUE(own->setVertices(std::vector<Vector3>(4, Vector3::one())));
    EXPECT_NE(shared->vertices()[0], Vector3::one());
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(renderer->mesh(), own);
}

}  // namespace
