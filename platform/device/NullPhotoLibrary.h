#pragma once
#include "platform/device/PhotoLibrary.h"
#include "platform/support/Log.h"

namespace Platform {

// Keeps nothing: the library of a run that has none, and of tests.
class NullPhotoLibrary final : public PhotoLibrary {
public:
    bool SaveScreenshot(std::string_view, const std::string& fileName) override {
        Log::Warning("no photo library in this run: " + fileName + " is not kept");
        return false;
    }
};

}  // namespace Platform
