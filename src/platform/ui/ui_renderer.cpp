/*
 * Copies the interface's triangles and picture pages to the GPU when they have changed, and draws
 * them in batches. Draw first asks UiSystem to repaint; if that reports a change, the vertices and
 * the changed rows of the pages are uploaded. The textures stand in the order of the atlas pages,
 * so a batch's page number picks its texture.
 */
#include "platform/ui/ui_renderer.h"

#include <deque>

#include "platform/input/input.h"
#include "platform/render/gl/gl.h"
#include "platform/ui/ui_system.h"

namespace Veldra {
namespace {

// Positions arrive in screen pixels from the bottom left: on a screen 1000 wide, x = 250 becomes
// 250 / 1000 * 2 - 1 = -0.5.
constexpr std::string_view VertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
out vec4 color;
void main() {
    uv = uvIn;
    color = colorIn;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(page, uv) * color;
})";

}  // namespace

struct UiRenderer::Gpu {
    struct PageTexture {
        Gl::Texture name;
        Int2 size;
    };

    void Upload(Atlas::Page& page, PageTexture& texture);

    Gl::Program program{VertexShader, FragmentShader, "precision highp float;\n"};
    GLint screenSize = program.Uniform("screenSize");
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    std::deque<PageTexture> textures;
    /// Whose pictures the textures hold.
    Ref<UiSystem> source;
};

void UiRenderer::Gpu::Upload(Atlas::Page& page, PageTexture& texture) {
    if (page.changedBegin == page.changedEnd) return;
    const Int2 size = page.bitmap.size;
    Gl::BindSmoothTexture(0, texture.name);
    // Storage is made anew when the page's size differs. It starts out undefined, so what is drawn
    // from it depends on the changed rows sent next.
    if (std::exchange(texture.size, size) != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, page.changedBegin, size.x, page.changedEnd - page.changedBegin, GL_RGBA,
                    GL_UNSIGNED_BYTE, &page.bitmap.At(0, page.changedBegin));
    page.changedBegin = page.changedEnd = 0;
}

UiRenderer::UiRenderer() : gpu(std::make_unique<Gpu>()) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(gpu->layout);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

UiRenderer::~UiRenderer() = default;

DrawStats UiRenderer::Draw() {
    UiSystem& ui = Engine::Get<UiSystem>();
    // Another UiSystem's atlas may count rows as uploaded that these textures lack. Emptying it
    // also makes the paint stale, so the Repaint below does its work.
    if (std::exchange(gpu->source, &ui) != &ui) ui.ForgetPictures();
    if (ui.Repaint()) {
        Gl::Upload(GL_ARRAY_BUFFER, gpu->vertices, ui.Triangles().Vertices());
        std::vector<Atlas::Page>& pages = ui.Pictures().Pages();
        gpu->textures.resize(pages.size());
        for (size_t index = 0; index < pages.size(); ++index) gpu->Upload(pages[index], gpu->textures[index]);
    }

    const Vec2 screen = Engine::Get<Input>().ScreenSize();
    gpu->program.Use();
    glUniform2f(gpu->screenSize, screen.x, screen.y);
    glBindVertexArray(gpu->layout);
    glEnable(GL_BLEND);
    // Colours count as premultiplied by alpha: half-transparent white is (0.5, 0.5, 0.5, 0.5) and
    // is added to half of what lies below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawStats stats;
    for (const DrawList::Batch& batch : ui.Triangles().Batches()) {
        Gl::BindSmoothTexture(0, gpu->textures[batch.page].name);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
        stats.CountDraw(batch.vertexCount / 3);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return stats;
}

}  // namespace Veldra
