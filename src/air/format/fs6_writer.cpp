#include <limits>

#include "air/format/fs6_records.h"
#include "air/format/fs6_stream.h"

namespace air {
namespace {

enum class When { kAlways, kIfFlag };

struct Step {
  int32_t id;
  When when;
};

constexpr When A = When::kAlways;
constexpr When F = When::kIfFlag;

// The writer's own record order. The flags of 0451, 0460 and 0464 only tell the report whether the
// record was read; the writer writes these three in every case.
constexpr Step kOrder[] = {
    {0x0001, A}, {0x0002, A}, {0x0003, A}, {0x0004, A}, {0x0101, A}, {0x0100, A}, {0x0102, F}, {0x0103, F},
    {0x0104, F}, {0x1300, F}, {0x0105, F}, {0x0200, F}, {0x0300, F}, {0x0301, A}, {0x0302, A}, {0x0321, F},
    {0x0322, F}, {0x0323, F}, {0x0324, F}, {0x0327, A}, {0x0337, F}, {0x0340, F}, {0x0328, A}, {0x0331, A},
    {0x0332, A}, {0x0338, F}, {0x0329, F}, {0x0330, F}, {0x0335, A}, {0x0333, A}, {0x0334, A}, {0x0310, A},
    {0x0311, A}, {0x0313, A}, {0x0312, A}, {0x1003, F}, {0x0314, A}, {0x0317, A}, {0x0319, A}, {0x0318, A},
    {0x0315, F}, {0x0316, A}, {0x0344, F}, {0x0325, F}, {0x0339, F}, {0x0320, F}, {0x1000, F}, {0x1101, F},
    {0x1001, F}, {0x1204, F}, {0x1205, F}, {0x1206, F}, {0x1004, F}, {0x1005, F}, {0x1002, F}, {0x1400, F},
    {0x1401, F}, {0x1402, F}, {0x1403, F}, {0x1404, F}, {0x1100, F}, {0x1199, F}, {0x1203, F}, {0x1200, F},
    {0x1201, F}, {0x1202, F}, {0x0341, F}, {0x0342, F}, {0x0343, F}, {0x0472, F}, {0x0400, F}, {0x0401, F},
    {0x0402, F}, {0x0404, F}, {0x0410, A}, {0x0411, A}, {0x0412, A}, {0x0413, A}, {0x0420, A}, {0x0421, A},
    {0x0422, A}, {0x0423, A}, {0x0430, A}, {0x0431, F}, {0x0432, F}, {0x0433, A}, {0x0440, A}, {0x0441, A},
    {0x0442, A}, {0x0443, A}, {0x0450, A}, {0x0451, A}, {0x0452, A}, {0x0453, A}, {0x0454, A}, {0x0455, F},
    {0x0456, F}, {0x0459, F}, {0x0460, A}, {0x0461, A}, {0x0462, A}, {0x0463, A}, {0x0464, A}, {0x0465, F},
    {0x0470, F}, {0x0471, F}, {0x0473, F}, {0x0500, F}, {0x0501, F}, {0x0502, F}, {0x0503, F}, {0x0504, F},
    {0x0600, F}, {0x0601, F}, {0x0602, F}, {0x0603, F}, {0x0604, F}, {0x0605, F}, {0x0606, F},
};

// The second record's identifier is found at 8 plus the low 16 bits of the first record's length: a
// longer first record would make the file unrecognisable.
constexpr int64_t kFirstRecordLimit = 65535;
constexpr int64_t kPayloadLimit = std::numeric_limits<int32_t>::max();

}  // namespace

bool WriteFs6Records(Aircraft& a, FileImage& image, LayoutProblem& problem) {
  ByteSink& out = image.formed();
  out.reserve(8192);
  for (const Step& step : kOrder) {
    const Fs6Record* rec = FindFs6Record(step.id);
    if (step.when == When::kIfFlag && !(a.*(rec->flag))) continue;
    const std::size_t header = out.size();
    LayoutWriter io(image, header + 8, step.id == 0x0001 ? kFirstRecordLimit : kPayloadLimit);
    rec->write(io, a);
    if (io.problem()) {
      problem = io.problem();
      problem.record = step.id;
      return false;
    }
    if (!io.heldLast()) out.bytes().resize(header + 8 + io.extent(), 0);
    out.i32(header, step.id);
    out.i32(header + 4, static_cast<int32_t>(io.extent()));
  }
  return true;
}

std::vector<uint8_t> WriteFs6Records(Aircraft& a) {
  FileImage image;
  LayoutProblem problem;
  if (!WriteFs6Records(a, image, problem)) return {};
  return image.flat();
}

}  // namespace air
