// The two printer models, and the records and default settings that a host derives from one.
#pragma once

#include "host/options.h"
#include "host/records.h"
#include "standin/common.h"

#include <map>
#include <optional>

namespace standin
{

struct Option
{
    u16 nameId;
    u16 value;     // the id of the paper, source, bin or media type, or the dots per inch
    u16 width = 0; // of a paper, in tenths of a millimeter
    u16 height = 0;
};

struct Model
{
    std::wstring name; // also its driver's
    bool color;
    std::vector<Option> papers;
    std::vector<Option> sources;
    std::vector<Option> bins;
    std::vector<Option> resolutions;
    std::vector<Option> mediaTypes;
    std::vector<CustomPaperRecord> customPapers;
};

// Their lists differ in content and order, so that a profile carried from one to the other is really
// converted.
const Model& SampleColor();
const Model& SampleMono();

inline std::vector<const Model*> SampleModels()
{
    return {&SampleColor(), &SampleMono()};
}

using OptionRecords = std::map<Feature, std::vector<Bytes>>;

Bytes MakeModelInfo();
Bytes MakeCapabilities(const Model& model);
OptionRecords MakeOptionRecords(const Model& model);

// 9436 bytes: A4, portrait, one-sided, 600 dpi, the automatic source and the first bin. Every private block
// is there, switched off, and some spare bytes follow the last.
Bytes MakeDefaultDevMode(const Model& model, const std::wstring& printerName);

// A setting that the public and the private part both hold is changed through these. The model lists the
// paper.
void SetPaper(View devMode, const Model& model, u16 paperId);
void SetColor(View devMode, bool color);

std::optional<u16> PositionOf(const std::vector<Option>& options, u32 value);

} // namespace standin
