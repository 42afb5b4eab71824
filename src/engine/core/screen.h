#pragma once

namespace engine {

/// The size of the picture in pixels. The window keeps it current; without one it is whatever was last set.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Aspect() { return static_cast<float>(_width) / static_cast<float>(_height); }
    static float Dpi() { return _dpi; }

    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { _dpi = dpi; }

private:
    inline static int _width = 540;
    inline static int _height = 960;
    inline static float _dpi = 200;
};

}  // namespace engine
