#pragma once

namespace engine {

enum class ShadowMode { Off, HardOnly, All };
enum class AnisotropicFiltering { Off, PerTexture, ForcedOn };

/// How much care goes into drawing. Changes show in the next frame.
struct QualitySettings {
    static constexpr int kLowLevel = 0;
    static constexpr int kMediumLevel = 1;
    static constexpr int kHighLevel = 2;

    int level = kHighLevel;
    ShadowMode shadows = ShadowMode::All;
    int shadowMapSize = 1536;
    float shadowDistance = 60.0f;
    int antiAliasing = 4;  ///< Samples for each pixel; 0 is off.
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::PerTexture;
    int textureMipmapLimit = 0;  ///< How many of the sharpest mipmaps go unused.
    float lodBias = 1.0f;        ///< The lower it is, the sooner things are too small to be drawn.
    int vSyncCount = 1;          ///< Refreshes of the display for each frame; 0 does not wait.
    int targetFrameRate = 0;     ///< Frames a second at most; 0 leaves it to the display.
    int skinWeights = 1;         ///< The most bones that may pull on a vertex; the meshes need only one.

    /// Takes the shadows and edge smoothing of the nearest level there is.
    void SetLevel(int index);
};

QualitySettings& Quality();

}  // namespace engine
