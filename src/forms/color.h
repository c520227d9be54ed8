#pragma once
// Colours of controls and pictures: an RGB value, or one of the system colours that the front
// end resolves from its own palette (the dialogs paint enabled inputs in the window colour and
// disabled ones in the button-face colour).
#include <cstdint>

namespace bexel::forms {

enum class SystemColor : std::uint8_t { Window, ButtonFace, WindowText, ButtonText };

class Color {
 public:
  constexpr Color() = default;  // black

  static constexpr Color Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Color color;
    color.red_ = red;
    color.green_ = green;
    color.blue_ = blue;
    return color;
  }
  static constexpr Color System(SystemColor which) {
    Color color;
    color.system_ = true;
    color.which_ = which;
    return color;
  }

  constexpr bool IsSystem() const { return system_; }
  // Meaningful only for a system colour.
  constexpr SystemColor Which() const { return which_; }
  // Meaningful only for an RGB colour.
  constexpr std::uint8_t Red() const { return red_; }
  constexpr std::uint8_t Green() const { return green_; }
  constexpr std::uint8_t Blue() const { return blue_; }

  friend constexpr bool operator==(const Color&, const Color&) = default;

 private:
  bool system_ = false;
  SystemColor which_ = SystemColor::Window;
  std::uint8_t red_ = 0;
  std::uint8_t green_ = 0;
  std::uint8_t blue_ = 0;
};

inline constexpr Color kWindowColor = Color::System(SystemColor::Window);
inline constexpr Color kButtonFaceColor = Color::System(SystemColor::ButtonFace);
inline constexpr Color kWindowTextColor = Color::System(SystemColor::WindowText);
inline constexpr Color kButtonTextColor = Color::System(SystemColor::ButtonText);

// The RGB value of a colour in the classic default scheme (window white, button face
// 212, 208, 200, texts black), for back ends without a palette of their own such as an image
// writer. An RGB colour is returned as it stands.
Color ClassicRgb(Color color);

}  // namespace bexel::forms
