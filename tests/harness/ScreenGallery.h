#pragma once

#include "harness/Journey.h"

namespace vorn {

/// Visits screens to check their layout in every language and shape of window, and to take their pictures.
class ScreenGallery : public Journey {
public:
    /// Runs `visit` once per language, each time from the home screen. VORN_LANGUAGES may name fewer, with commas.
    void InEveryLanguage(const std::function<void()>& visit);
    /// Checks what is shown at 4:3, 20:9 and 16:9.
    void Inspect(const QString& name);
};

} // namespace vorn
