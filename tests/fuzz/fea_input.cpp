// The engine's keyword input: any text is parsed into a model or refused with FeaInputError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fea/FeaModel.h"
#include "fea/KeywordParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelfea::FeaModel model;
    try {
        qelfea::ParseKeywordText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.f2k", model);
    } catch (const qelfea::FeaInputError&) {
    }
    return 0;
}
