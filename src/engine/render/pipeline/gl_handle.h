#pragma once

#include <utility>

namespace engine {

/// Owns one GL object. The context must outlive it.
class GlHandle {
public:
    GlHandle() = default;
    GlHandle(GlHandle&& other) noexcept { Swap(other); }
    GlHandle& operator=(GlHandle other) noexcept {
        Swap(other);
        return *this;
    }
    ~GlHandle() {
        if (_release) _release(1, &_id);
    }

    static GlHandle NewBuffer();
    static GlHandle NewVertexArray();
    static GlHandle NewTexture();
    /// A smoothly sampled texture of fixed size to draw or copy into. It is left bound.
    static GlHandle NewPicture(unsigned format, int width, int height);
    static GlHandle NewRenderbuffer();
    static GlHandle NewFramebuffer();
    static GlHandle NewProgram();

    unsigned Id() const { return _id; }

private:
    using Create = void (*)(int, unsigned*);
    using Release = void (*)(int, const unsigned*);

    GlHandle(Create create, Release release) : _release(release) { create(1, &_id); }

    void Swap(GlHandle& other) {
        std::swap(_id, other._id);
        std::swap(_release, other._release);
    }

    unsigned _id = 0;
    Release _release = nullptr;
};

}  // namespace engine
