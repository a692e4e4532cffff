// Input scripts: any bytes as a --script file, fed to an input queue frame by frame.
#include <cstdint>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/support/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::Log::SetEcho(false);
    Platform::Log::Clear();
    auto script = Platform::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!script) return 0;
    Platform::Input input;
    for (uint64_t frame = 1; !script->Finished() && frame <= Platform::InputScript::kMaxFrame; frame += 997)
        script->Feed(input, frame, {540, 960});
    return 0;
}
