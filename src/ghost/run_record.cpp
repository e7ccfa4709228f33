/*
 * Turns a run into compact bytes with a check sum and back, and turns its stored keys into poses.
 * encodeRun writes its fields in a fixed order, the first key whole and each later one as
 * differences from the key before; decodeRun checks the bytes as a whole, then reads the same
 * order through Reader. The two must change together, with a new layout number. quantise goes from
 * engine floats to stored integers, keyPosition and keyRotation go back, and poseAt blends between
 * two keys, counting on steps that rise.
 */
#include "ghost/run_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace ghost {
namespace {

// "RLGR", then the layout of what follows; a later layout takes the next number.
constexpr char kMagic[4] = {'R', 'L', 'G', 'R'};
constexpr uint8_t kLayout = 1;
constexpr std::size_t kMaxTextBytes = 32;
constexpr float kRotationUnits = 1024.0f;
// A course is a few kilometres across; a position beyond 100 km is not one of ours.
constexpr int64_t kMaxCentimetres = 10'000'000;

// CRC-32 as zip and PNG use it: reflected polynomial, all ones to start, inverted at the end. The
// table is built on the first call and kept.
uint32_t crc32(std::string_view bytes) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02,
// and 0 still takes one byte.
void putVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

// Folds the sign into the lowest bit, so small values of either sign stay short: 0, -1, 1, -2
// become 0, 1, 2, 3, and -64 to 63 fit one byte.
void putSigned(std::string& out, int64_t v) {
  putVarint(out, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}

void putText(std::string& out, const std::string& text) {
  const std::string_view t = std::string_view(text).substr(0, kMaxTextBytes);
  out += static_cast<char>(t.size());
  out += t;
}

// Reads what encodeRun writes; the first fault ends it with a reason.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

  bool failed() const { return !m_error.empty(); }
  const std::string& error() const { return m_error; }
  // Keeps the first reason only, and returns false so that a read can end with it in one line.
  bool fail(std::string why) {
    if (m_error.empty()) m_error = std::move(why);
    return false;
  }
  bool atEnd() const { return m_at == m_bytes.size(); }

  bool byte(uint8_t& out, const char* what) {
    if (m_at >= m_bytes.size()) return fail(std::string("it ends before its ") + what);
    out = static_cast<uint8_t>(m_bytes[m_at++]);
    return true;
  }
  // Takes ten bytes at most, so the shift stays below 64; a tenth byte that still promises another
  // is refused.
  bool varint(uint64_t& out, const char* what) {
    out = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      uint8_t b = 0;
      if (!byte(b, what)) return false;
      out |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return true;
    }
    return fail(std::string("its ") + what + " is not a number");
  }
  bool signedVarint(int64_t& out, const char* what) {
    uint64_t u = 0;
    if (!varint(u, what)) return false;
    out = static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
    return true;
  }
  bool text(std::string& out, const char* what) {
    uint8_t n = 0;
    if (!byte(n, what)) return false;
    if (n == 0 || n > kMaxTextBytes) return fail(std::string("its ") + what + " is " + (n ? "too long" : "empty"));
    // m_at never passes the size, so the subtraction cannot wrap.
    if (m_bytes.size() - m_at < n) return fail(std::string("it ends inside its ") + what);
    out.assign(m_bytes.substr(m_at, n));
    m_at += n;
    for (unsigned char c : out)
      if (c < 0x21 || c > 0x7E) return fail(std::string("its ") + what + " holds a character that is not plain text");
    return true;
  }

 private:
  std::string_view m_bytes;
  std::size_t m_at = 0;
  std::string m_error;
};

// With delta set, cm comes in as the previous key's position and leaves as this one's. After a
// failure it may be half changed, so the caller must drop it.
bool readPosition(Reader& r, std::array<int32_t, 3>& cm, bool delta) {
  for (int32_t& c : cm) {
    int64_t v = 0;
    if (!r.signedVarint(v, "positions")) return false;
    const int64_t next = delta ? c + v : v;
    if (next < -kMaxCentimetres || next > kMaxCentimetres) return r.fail("a position lies beyond any course");
    c = static_cast<int32_t>(next);
  }
  return true;
}

bool readRotation(Reader& r, std::array<int32_t, 4>& q, bool delta) {
  for (int32_t& c : q) {
    int64_t v = 0;
    if (!r.signedVarint(v, "rotations")) return false;
    const int64_t next = delta ? c + v : v;
    if (next < -2048 || next > 2048) return r.fail("a rotation is out of range");
    c = static_cast<int32_t>(next);
  }
  if (q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0) return r.fail("a rotation is empty");
  return true;
}

}  // namespace

std::string runTimeText(int32_t steps) {
  // Steps are 1/50 s, so the hundredths are exact.
  char text[32];
  // 2118 steps are 42 whole seconds and 18 steps of 2 hundredths: "42.36 s".
  std::snprintf(text, sizeof text, "%d.%02d s", steps / 50, (steps % 50) * 2);
  return text;
}

// Level0, Level01 and Level11 are all refused, so what follows the fifth letter is a plain number
// from 1 to 10.
bool isLevelName(std::string_view level) {
  if (level.size() < 6 || level.size() > 7 || level.substr(0, 5) != "Level") return false;
  const std::string_view n = level.substr(5);
  if (n == "10") return true;
  return n.size() == 1 && n[0] >= '1' && n[0] <= '9';
}

RunKey quantise(int32_t step, rl::Vec3 position, rl::Quat rotation, const RunKey* near) {
  RunKey k;
  k.step = step;
  const float p[3] = {position.x, position.y, position.z};
  // Rounds to the nearest centimetre, 1.238 m to 124, and clamps to the range readPosition
  // accepts.
  for (int i = 0; i < 3; ++i)
    k.cm[i] = static_cast<int32_t>(std::clamp<double>(std::lround(p[i] * 100.0), -kMaxCentimetres, kMaxCentimetres));
  rl::Quat q = glm::normalize(rotation);
  if (!std::isfinite(q.w)) q = rl::Quat(1, 0, 0, 0);
  if (near) {
    const rl::Quat prev = keyRotation(*near);
    // q and -q are the same rotation. After a key of w 1024, a w of -1 would be stored as a change
    // of -2048 in two bytes; flipped, it is 0 in one.
    if (glm::dot(prev, q) < 0) q = -q;
  }
  const float c[4] = {q.w, q.x, q.y, q.z};
  for (int i = 0; i < 4; ++i) k.q[i] = static_cast<int32_t>(std::lround(c[i] * kRotationUnits));
  if (k.q == std::array<int32_t, 4>{0, 0, 0, 0}) k.q[0] = 1024;
  return k;
}

rl::Vec3 keyPosition(const RunKey& k) {
  return {static_cast<float>(k.cm[0]) / 100.0f, static_cast<float>(k.cm[1]) / 100.0f,
          static_cast<float>(k.cm[2]) / 100.0f};
}

// Normalising removes both the 1024 scale and the small error that rounding left in the length.
rl::Quat keyRotation(const RunKey& k) {
  return glm::normalize(rl::Quat(static_cast<float>(k.q[0]), static_cast<float>(k.q[1]), static_cast<float>(k.q[2]),
                                 static_cast<float>(k.q[3])));
}

RunPose poseAt(const Run& run, double step) {
  if (run.keys.empty()) return {rl::Vec3(0), rl::Quat(1, 0, 0, 0)};
  const RunKey& first = run.keys.front();
  const RunKey& last = run.keys.back();
  if (step <= first.step) return {keyPosition(first), keyRotation(first)};
  if (step >= last.step) return {keyPosition(last), keyRotation(last)};
  // The first key past the step; keys rise, so a binary search finds it.
  auto after = std::upper_bound(run.keys.begin(), run.keys.end(), step,
                                [](double s, const RunKey& k) { return s < static_cast<double>(k.step); });
  // The returns above leave a step strictly between first and last, so a key stands on either
  // side, and b.step is past a.step, so t never divides by zero. Keys at 10 and 20 with step 12.5
  // give t = 0.25.
  const RunKey& b = *after;
  const RunKey& a = *(after - 1);
  const float t = static_cast<float>((step - a.step) / static_cast<double>(b.step - a.step));
  const rl::Vec3 pa = keyPosition(a), pb = keyPosition(b);
  rl::Quat qa = keyRotation(a), qb = keyRotation(b);
  // With opposite signs the blend would turn the long way round.
  if (glm::dot(qa, qb) < 0) qb = -qb;
  return {pa + (pb - pa) * t, glm::normalize(qa * (1 - t) + qb * t)};
}

std::string encodeRun(const Run& run) {
  std::string out(kMagic, sizeof kMagic);
  out += static_cast<char>(kLayout);
  putText(out, run.version);
  putText(out, run.level);
  out += static_cast<char>(std::clamp(run.vehicle, 0, 255));
  putVarint(out, static_cast<uint64_t>(std::max<int32_t>(0, run.steps)));
  putVarint(out, run.keys.size());
  const RunKey* prev = nullptr;
  for (const RunKey& k : run.keys) {
    // Only gaps are written, as the first key is taken to be at step 0: keys at 0, 50 and 73 write
    // 50 and 23.
    if (prev) putVarint(out, static_cast<uint64_t>(std::max<int64_t>(0, int64_t{k.step} - prev->step)));
    for (int i = 0; i < 3; ++i) putSigned(out, int64_t{k.cm[i]} - (prev ? prev->cm[i] : 0));
    for (int i = 0; i < 4; ++i) putSigned(out, int64_t{k.q[i]} - (prev ? prev->q[i] : 0));
    prev = &k;
  }
  const uint32_t sum = crc32(out);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((sum >> (8 * i)) & 0xFF);
  return out;
}

RunDecode decodeRun(std::string_view bytes) {
  RunDecode result;
  auto refuse = [&result](std::string why) {
    result.error = std::move(why);
    return result;
  };
  if (bytes.size() > kMaxRunBytes)
    return refuse("it is " + std::to_string(bytes.size()) + " bytes, more than any run (" +
                  std::to_string(kMaxRunBytes) + ")");
  // Nine bytes are the magic, the layout and the sum, so the cuts below stay inside the bytes and
  // the layout read cannot fail.
  if (bytes.size() < sizeof kMagic + 5 || !std::equal(kMagic, kMagic + 4, bytes.begin()))
    return refuse("it is not a recorded run");
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored |= uint32_t{static_cast<unsigned char>(bytes[bytes.size() - 4 + i])} << (8 * i);
  if (crc32(body) != stored) return refuse("it is damaged or cut short (its check sum does not match)");
  Reader r(body.substr(sizeof kMagic));
  uint8_t layout = 0;
  r.byte(layout, "layout");
  if (layout != kLayout) return refuse("it is laid out as a newer game writes runs (layout " + std::to_string(layout) + ")");
  Run run;
  uint8_t vehicle = 0;
  uint64_t steps = 0, count = 0;
  if (!r.text(run.version, "version") || !r.text(run.level, "level") || !r.byte(vehicle, "vehicle") ||
      !r.varint(steps, "length") || !r.varint(count, "number of poses"))
    return refuse(r.error());
  if (!isLevelName(run.level)) return refuse("it names no level of the game (\"" + run.level + "\")");
  if (vehicle > 9) return refuse("it names no vehicle of the game (number " + std::to_string(vehicle) + ")");
  if (steps == 0 || steps > static_cast<uint64_t>(kMaxRunSteps))
    return refuse("its length of " + std::to_string(steps) + " steps is not that of a run");
  // Every key but the first takes at least 8 bytes, so the count is checked before anything is
  // made for it.
  if (count < 2 || count > steps + 1 || count > body.size())
    return refuse("its number of poses (" + std::to_string(count) + ") does not fit its length");
  run.vehicle = vehicle;
  run.steps = static_cast<int32_t>(steps);
  run.keys.reserve(count);
  // One key is carried through the loop: each read adds its differences to it, and a copy is
  // stored.
  RunKey key;
  key.step = 0;
  if (!readPosition(r, key.cm, false) || !readRotation(r, key.q, false)) return refuse(r.error());
  run.keys.push_back(key);
  for (uint64_t i = 1; i < count; ++i) {
    uint64_t gap = 0;
    if (!r.varint(gap, "steps")) return refuse(r.error());
    // Compared with what is left, not added first, so a huge gap cannot overflow: at step 90 of
    // 100, 10 passes and 11 is refused.
    if (gap == 0 || gap > steps - static_cast<uint64_t>(key.step))
      return refuse("its poses do not follow one another within its length");
    key.step += static_cast<int32_t>(gap);
    if (!readPosition(r, key.cm, true) || !readRotation(r, key.q, true)) return refuse(r.error());
    run.keys.push_back(key);
  }
  if (key.step != run.steps) return refuse("its last pose is not at its end");
  if (!r.atEnd()) return refuse("it has bytes after its last pose");
  result.run = std::move(run);
  return result;
}

}  // namespace ghost
