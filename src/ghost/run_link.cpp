/*
 * Carries a run's bytes in a page address as unpadded base64url text and reads them back. Decoding
 * refuses whatever the encoder could not have written, so equal bytes mean equal text. Only the
 * spelling is judged here: an empty "run=" gives zero bytes and no error, and the content is left
 * to the caller.
 */
#include "ghost/run_link.h"

#include "ghost/run_record.h"

namespace ghost {
namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int digitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::string base64url(std::string_view bytes) {
  std::string out;
  // Rounds 4/3 of the size up: 1 byte takes 2 digits, 2 take 3, 3 take 4.
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = uint32_t{static_cast<unsigned char>(bytes[i])} << 16 |
                       uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8 | static_cast<unsigned char>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kDigits[(v >> s) & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // One or two last bytes are filled up with zero bits and get no "=" padding: the single byte
  // 0x4D splits into 19 and 16, "TQ".
  if (rest) {
    uint32_t v = uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
    if (rest == 2) v |= uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    if (rest == 2) out += kDigits[(v >> 6) & 63];
  }
  return out;
}

std::optional<std::string> fromBase64url(std::string_view text) {
  // A lone last digit holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    const int d = digitValue(c);
    if (d < 0) return std::nullopt;
    // Used bits are not cleared; they shift out of the unsigned value, of which at most the low 12
    // bits matter.
    acc = (acc << 6) | static_cast<uint32_t>(d);
    bits += 6;
    // For "TQ" acc is 0x4D0: the upper 8 bits give 0x4D and four zero bits remain. "TR" would
    // leave 0001 and be refused below.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  // The bits left over from the last digit must be zero, so each run has one spelling.
  if (bits && (acc & ((1u << bits) - 1))) return std::nullopt;
  return out;
}

std::string runAddress(std::string_view page, std::string_view bytes) {
  return std::string(page) + "?run=" + base64url(bytes);
}

LinkDecode runFromAddress(std::string_view address) {
  LinkDecode result;
  // No run is longer than kMaxRunBytes, so no address that carries one is much longer.
  const std::size_t longest = (kMaxRunBytes * 4) / 3 + 4096;
  if (address.size() > longest) {
    result.error = "the address is " + std::to_string(address.size()) + " characters, longer than any shared run";
    return result;
  }
  std::string_view query = address;
  // Without a "?" the whole text is taken as the query, so a bare "run=..." works too.
  if (const std::size_t q = address.find('?'); q != std::string_view::npos) query = address.substr(q + 1);
  if (const std::size_t hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
  std::optional<std::string_view> value;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view word = query.substr(0, amp);
    if (word.substr(0, 4) == "run=") {
      // A second run is refused rather than letting one of them win silently.
      if (value) {
        result.error = "the address carries more than one run";
        return result;
      }
      value = word.substr(4);
    }
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  if (!value) {
    result.error = "the address carries no run (no \"run=\" in it)";
    return result;
  }
  result.bytes = fromBase64url(*value);
  if (!result.bytes) result.error = "the run in the address is damaged (it is not base64url text)";
  return result;
}

}  // namespace ghost
