/*
 * Sorts devices into phone or tablet and recognises foldable models by their model code. The form
 * factor and the foldable answer are each worked out once and then kept, while the two static
 * helpers compute from their arguments alone.
 */
#include "shell/common/device_helper.h"

#include <cctype>
#include <cmath>

#include "platform/device/device.h"

namespace mibbo::shell {

DeviceFormFactor DeviceHelper::CurrentFormFactor() {
    // The device is asked, not the screen: a window's size says nothing about what the player holds.
    if (!_cachedFormFactor) {
        // Every class other than Phone counts as a tablet.
        const bool phone = platform::Device::Class() == platform::DeviceClass::Phone;
        _cachedFormFactor = phone ? DeviceFormFactor::Mobile : DeviceFormFactor::Tablet;
    }
    return *_cachedFormFactor;
}

DeviceFormFactor DeviceHelper::ResolveByScreenMetrics(int pixelWidth, int pixelHeight, float dpi) {
    // 1080 by 1920 at 480 dpi is about 2203 / 480 = 4.6 inches, so Mobile; 1600 by 2560 at 320 dpi
    // is about 9.4, so Tablet. A dpi of zero or less falls back to DefaultDpi, which avoids
    // dividing by zero.
    const double inches = std::hypot(pixelWidth, pixelHeight) / (dpi > 0 ? dpi : DefaultDpi);
    return inches >= TabletMinimumDiagonalInches ? DeviceFormFactor::Tablet : DeviceFormFactor::Mobile;
}

bool DeviceHelper::IsSamsungGalaxyFold() {
    static const bool kFoldable = IsFoldableModel(platform::Device::Model());
    return kFoldable;
}

bool DeviceHelper::IsFoldableModel(std::string_view model) {
    std::string shape;
    for (const unsigned char letter : model) shape += static_cast<char>(std::toupper(letter));
    constexpr std::string_view kPrefix = "SM-F9";
    const auto isDigitAt = [&](std::size_t i) {
        return i < shape.size() && shape[i] >= '0' && shape[i] <= '9';
    };
    for (std::size_t at = shape.find(kPrefix); at != std::string::npos; at = shape.find(kPrefix, at + 1)) {
        // Two digits must follow the prefix: "sm-f936n" matches, "SM-F9X" does not.
        if (isDigitAt(at + kPrefix.size()) && isDigitAt(at + kPrefix.size() + 1)) return true;
    }
    return false;
}

}  // namespace mibbo::shell
