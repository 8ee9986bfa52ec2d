#include "touchstone/touchstone_reader.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "touchstone/parameter_conversion.h"

namespace touchstone {

namespace {

using Complex = std::complex<double>;

// Past this many ports a point's numbers would not fit any real file.
constexpr int kMaxPorts = 64;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A finite decimal number, the whole word; no locale.
std::optional<double> NumberOf(std::string_view word) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty() || word.front() == '+') return std::nullopt;
    // Only digits, signs, points and exponents: from_chars would take "inf" and "nan".
    for (const char c : word) {
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) {
            return std::nullopt;
        }
    }
#if defined(__EMSCRIPTEN__)
    // Emscripten's C++ library has no floating-point std::from_chars; its
    // strtod reads the same words, correctly rounded, in the C locale alone.
    const std::string text(word);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
#else
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
#endif
    return value;
}

std::optional<long> WholeNumberOf(std::string_view word) {
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view word) {
    constexpr std::size_t kShown = 40;
    std::string shown(word.substr(0, kShown));
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    }
    return "'" + shown + (word.size() > kShown ? "...'" : "'");
}

enum class MatrixFormat { Full, Lower, Upper };

class Reader {
  public:
    Reader(std::string_view name, int ports) : name_(name), ports_(ports) {}

    Network Read(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size() && !ended_) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++line_;
            Line(text.substr(start, end - start));
            start = end + 1;
        }
        return Finish();
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const { FailAt(line_, what); }
    [[noreturn]] void FailAt(long line, const std::string& what) const {
        std::string message(name_);
        if (line > 0) message += ":" + std::to_string(line);
        throw TouchstoneError(message + ": " + what);
    }

    void Line(std::string_view raw) {
        std::string_view text = raw.substr(0, raw.find('!'));
        text = Trim(text);
        if (text.empty()) return;
        if (information_) {
            if (Lower(text).starts_with("[end information]")) information_ = false;
            return;
        }
        if (text.front() == '[') {
            Keyword(text);
        } else if (text.front() == '#') {
            Options(text.substr(1));
        } else {
            Data(text);
        }
        seenAnything_ = true;
    }

    // ---- keywords (version 2)
    void Keyword(std::string_view text) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) Fail("keyword without ']': " + Quoted(text));
        const std::string keyword = Lower(text.substr(0, close + 1));
        const std::string_view argument = Trim(text.substr(close + 1));
        if (keyword == "[version]") {
            if (seenAnything_) Fail("[Version] must come before everything else");
            if (argument != "2.0" && argument != "2.1") {
                Fail("[Version] takes 2.0 or 2.1, not " + Quoted(argument));
            }
            version_ = 2;
            ports_ = 0;  // from [Number of Ports] alone
            return;
        }
        if (version_ == 1) {
            Fail("keyword " + Quoted(text.substr(0, close + 1)) +
                 " in a version 1 file (one without [Version] 2.0 first)");
        }
        if (referencesWanted_ > 0) Fail("[Reference] needs one resistance for each port");
        if (keyword == "[end]") {
            ended_ = true;
            return;
        }
        if (keyword == "[begin information]") {
            information_ = true;
            informationLine_ = line_;
            return;
        }
        if (inNetworkData_ || inNoise_) {
            if (keyword == "[noise data]" && inNetworkData_) {
                EndNetworkData();
                inNoise_ = true;
                return;
            }
            Fail("keyword " + Quoted(text.substr(0, close + 1)) + " inside the data");
        }
        if (keyword == "[number of ports]") {
            if (portsGiven_) Fail("[Number of Ports] given twice");
            portsGiven_ = true;
            const auto n = WholeNumberOf(argument);
            if (!n || *n < 1 || *n > kMaxPorts) {
                Fail("[Number of Ports] takes a whole number from 1 to " +
                     std::to_string(kMaxPorts) + ", not " + Quoted(argument));
            }
            ports_ = static_cast<int>(*n);
        } else if (keyword == "[two-port data order]") {
            const std::string order = Lower(argument);
            if (order != "12_21" && order != "21_12") {
                Fail("[Two-Port Data Order] takes 12_21 or 21_12, not " + Quoted(argument));
            }
            order21First_ = order == "21_12";
            orderGiven_ = true;
        } else if (keyword == "[number of frequencies]") {
            const auto n = WholeNumberOf(argument);
            if (!n || *n < 1) {
                Fail("[Number of Frequencies] takes a whole number above 0, not " +
                     Quoted(argument));
            }
            frequencies_ = *n;
        } else if (keyword == "[number of noise frequencies]") {
            const auto n = WholeNumberOf(argument);
            if (!n || *n < 1) {
                Fail("[Number of Noise Frequencies] takes a whole number above 0, not " +
                     Quoted(argument));
            }
        } else if (keyword == "[reference]") {
            if (ports_ == 0) Fail("[Reference] before [Number of Ports]");
            reference_.clear();
            referencesWanted_ = ports_;
            References(argument);
        } else if (keyword == "[matrix format]") {
            const std::string format = Lower(argument);
            if (format == "full") {
                matrix_ = MatrixFormat::Full;
            } else if (format == "lower") {
                matrix_ = MatrixFormat::Lower;
            } else if (format == "upper") {
                matrix_ = MatrixFormat::Upper;
            } else {
                Fail("[Matrix Format] takes Full, Lower or Upper, not " + Quoted(argument));
            }
        } else if (keyword == "[mixed-mode order]") {
            Fail("mixed-mode data are not read");
        } else if (keyword == "[network data]") {
            if (!optionSeen_) Fail("[Network Data] before the option line");
            if (ports_ == 0) Fail("[Network Data] before [Number of Ports]");
            if (frequencies_ == 0) Fail("[Network Data] before [Number of Frequencies]");
            if (ports_ == 2 && !orderGiven_) {
                Fail("a 2-port file needs [Two-Port Data Order] before [Network Data]");
            }
            Begin();
            inNetworkData_ = true;
        } else if (keyword == "[noise data]") {
            Fail("[Noise Data] before [Network Data]");
        } else {
            Fail("unknown keyword " + Quoted(text.substr(0, close + 1)));
        }
    }

    void References(std::string_view text) {
        for (const std::string_view word : Words(text)) {
            if (referencesWanted_ == 0) Fail("[Reference] has more resistances than ports");
            const auto r = NumberOf(word);
            if (!r || *r <= 0)
                Fail("a reference resistance is a number above 0, not " + Quoted(word));
            reference_.push_back(*r);
            --referencesWanted_;
        }
    }

    // ---- the option line
    void Options(std::string_view text) {
        if (optionSeen_) {
            if (version_ == 2) Fail("a second option line");
            return;  // version 1: only the first counts
        }
        if (started_) Fail("the option line comes after the first data");
        optionSeen_ = true;
        optionLine_ = line_;
        bool unit = false, kind = false, format = false, resistance = false;
        const std::vector<std::string_view> words = Words(text);
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string word = Lower(words[i]);
            const auto once = [&](bool& seen, const char* what) {
                if (seen) Fail(std::string("the option line names ") + what + " twice");
                seen = true;
            };
            if (word == "hz" || word == "khz" || word == "mhz" || word == "ghz") {
                once(unit, "the frequency unit");
                unit_ = word == "hz" ? 1 : word == "khz" ? 1e3 : word == "mhz" ? 1e6 : 1e9;
            } else if (word == "s" || word == "y" || word == "z" || word == "h" || word == "g") {
                once(kind, "the parameter");
                kind_ = word == "s"   ? ParameterKind::S
                        : word == "y" ? ParameterKind::Y
                        : word == "z" ? ParameterKind::Z
                        : word == "h" ? ParameterKind::H
                                      : ParameterKind::G;
            } else if (word == "ma" || word == "db" || word == "ri") {
                once(format, "the number format");
                format_ = word == "ma"   ? NumberFormat::MA
                          : word == "db" ? NumberFormat::DB
                                         : NumberFormat::RI;
            } else if (word == "r") {
                once(resistance, "the reference resistance");
                optionReference_.clear();
                while (i + 1 < words.size() && NumberOf(words[i + 1])) {
                    const double r = *NumberOf(words[++i]);
                    if (r <= 0) {
                        Fail("the reference resistance is a number above 0, not " +
                             Quoted(words[i]));
                    }
                    optionReference_.push_back(r);
                }
                if (optionReference_.empty()) {
                    Fail("R on the option line needs a resistance after it");
                }
            } else {
                Fail("the option line has " + Quoted(words[i]) +
                     "; it takes Hz kHz MHz GHz, S Y Z H G, MA DB RI and R with a resistance");
            }
        }
    }

    // ---- data
    void Begin() {
        if (ports_ == 0) {
            Fail(
                "the number of ports is unknown: name the file .s1p, .s2p ... or give "
                "[Number of Ports]");
        }
        if ((kind_ == ParameterKind::H || kind_ == ParameterKind::G) && ports_ != 2) {
            Fail("H and G parameters are for 2-port files only");
        }
        const int n = ports_;
        pairs_ = matrix_ == MatrixFormat::Full ? n * n : n * (n + 1) / 2;
        if (reference_.empty()) {
            if (optionReference_.size() > 1 && static_cast<int>(optionReference_.size()) != n) {
                FailAt(optionLine_,
                       "the option line has " + std::to_string(optionReference_.size()) +
                           " reference resistances for " + std::to_string(n) + " ports");
            }
            reference_.assign(static_cast<std::size_t>(n), optionReference_.front());
            if (optionReference_.size() > 1) reference_ = optionReference_;
        }
        started_ = true;
    }

    void Data(std::string_view text) {
        if (referencesWanted_ > 0) {
            References(text);
            return;
        }
        if (version_ == 2 && !inNetworkData_ && !inNoise_) Fail("numbers outside [Network Data]");
        if (!started_) Begin();
        const std::vector<std::string_view> words = Words(text);
        std::vector<double> values;
        for (const std::string_view word : words) {
            const auto value = NumberOf(word);
            if (!value) Fail("not a number: " + Quoted(word));
            values.push_back(*value);
        }
        if (inNoise_) {
            NoiseLine(values);
            return;
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double value = values[i];
            if (pending_.empty()) {
                if (i != 0) Fail("the line holds more numbers than one frequency's data");
                if (!points_.empty() && value * unit_ <= points_.back().frequency) {
                    // Version 1, two ports: noise parameters follow from a frequency
                    // not above the last one.
                    if (version_ == 1 && ports_ == 2) {
                        inNoise_ = true;
                        NoiseLine(values);
                        return;
                    }
                    Fail("frequency " + std::string(words[i]) +
                         " is not above the one before it; points go in rising frequency");
                }
                if (value < 0) Fail("negative frequency " + std::string(words[i]));
                pointLine_ = line_;
            }
            pending_.push_back(value);
            if (static_cast<int>(pending_.size()) == 1 + 2 * pairs_) Point();
        }
    }

    // Frequency, minimum noise figure, the source's reflection (magnitude,
    // angle) and the noise resistance: read, not kept.
    void NoiseLine(const std::vector<double>& values) const {
        if (values.size() == 5) return;
        Fail(version_ == 1 ? "noise data come in lines of 5 numbers (in a 2-port file a frequency "
                             "not above the one before begins them)"
                           : "noise data come in lines of 5 numbers");
    }

    Complex Value(double a, double b) const {
        const double angle = b * (std::numbers::pi / 180);
        switch (format_) {
            case NumberFormat::RI:
                return {a, b};
            case NumberFormat::MA:
                return std::polar(a, angle);
            case NumberFormat::DB:
                return std::polar(std::pow(10.0, a / 20), angle);
        }
        return {};
    }

    void Point() {
        const int n = ports_;
        std::vector<Complex> values;
        for (std::size_t k = 1; k + 1 < pending_.size(); k += 2) {
            values.push_back(Value(pending_[k], pending_[k + 1]));
        }
        ComplexMatrix m(static_cast<std::size_t>(n * n));
        const auto at = [n](int i, int j) { return static_cast<std::size_t>(i * n + j); };
        std::size_t next = 0;
        if (n == 2 && matrix_ == MatrixFormat::Full && (version_ == 1 || order21First_)) {
            m = {values[0], values[2], values[1], values[3]};  // N11 N21 N12 N22
        } else {
            for (int i = 0; i < n; ++i) {
                const int first = matrix_ == MatrixFormat::Upper ? i : 0;
                const int last = matrix_ == MatrixFormat::Lower ? i : n - 1;
                for (int j = first; j <= last; ++j) {
                    m[at(i, j)] = values[next++];
                    if (matrix_ != MatrixFormat::Full) m[at(j, i)] = m[at(i, j)];
                }
            }
        }
        // Version 1 holds Y, Z, H and G normalised; version 2 in ohm and siemens.
        if (version_ == 2) m = Normalise(kind_, m, reference_);
        const auto s = ToS(kind_, m, n);
        if (!s) {
            FailAt(pointLine_, "the parameters at frequency " + FormatValue(pending_[0]) +
                                   " have no S parameters (a singular matrix)");
        }
        for (const Complex& v : *s) {
            if (!std::isfinite(v.real()) || !std::isfinite(v.imag())) {
                FailAt(pointLine_, "the parameters at frequency " + FormatValue(pending_[0]) +
                                       " are too large to hold");
            }
        }
        if (!std::isfinite(pending_[0] * unit_)) {
            FailAt(pointLine_, "frequency " + FormatValue(pending_[0]) + " is too large to hold");
        }
        points_.push_back({pending_[0] * unit_, *s});
        pending_.clear();
    }

    static std::string FormatValue(double value) {
        char buffer[32];
#if defined(__EMSCRIPTEN__)
        // No floating-point std::to_chars there: the fewest %g digits that
        // read back as the value.
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
            if (std::strtod(buffer, nullptr) == value) break;
        }
        return buffer;
#else
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return error == std::errc{} ? std::string(buffer, end) : "?";
#endif
    }

    void EndNetworkData() {
        if (!pending_.empty()) {
            FailAt(pointLine_, "the frequency's data end after " + std::to_string(pending_.size()) +
                                   " of " + std::to_string(1 + 2 * pairs_) + " numbers");
        }
        if (version_ == 2 && static_cast<long>(points_.size()) != frequencies_) {
            Fail("[Number of Frequencies] is " + std::to_string(frequencies_) +
                 " but the data hold " + std::to_string(points_.size()));
        }
        inNetworkData_ = false;
    }

    Network Finish() {
        if (referencesWanted_ > 0) Fail("[Reference] needs one resistance for each port");
        if (information_) FailAt(informationLine_, "[Begin Information] without [End Information]");
        if (inNetworkData_ || (version_ == 1 && !inNoise_)) EndNetworkData();
        if (version_ == 2 && !ended_ && !points_.empty()) {
            FailAt(0, "a version 2 file ends with [End]");
        }
        if (points_.empty()) FailAt(0, "no network data");
        Network network;
        network.version = version_;
        network.ports = ports_;
        network.kind = kind_;
        network.format = format_;
        network.reference = reference_;
        network.points = std::move(points_);
        return network;
    }

    std::string_view name_;
    int ports_;
    long line_ = 0;
    int version_ = 1;
    bool seenAnything_ = false;
    bool ended_ = false;
    bool information_ = false;
    bool portsGiven_ = false;
    long informationLine_ = 0;
    bool inNetworkData_ = false;
    bool inNoise_ = false;
    bool started_ = false;
    bool optionSeen_ = false;
    long optionLine_ = 0;
    bool order21First_ = false;
    bool orderGiven_ = false;
    long frequencies_ = 0;
    int referencesWanted_ = 0;
    MatrixFormat matrix_ = MatrixFormat::Full;
    double unit_ = 1e9;
    ParameterKind kind_ = ParameterKind::S;
    NumberFormat format_ = NumberFormat::MA;
    std::vector<double> optionReference_{50.0};
    std::vector<double> reference_;
    int pairs_ = 0;
    std::vector<double> pending_;
    long pointLine_ = 0;
    std::vector<NetworkPoint> points_;
};

}  // namespace

int PortsOfName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return 0;
    const std::string suffix = Lower(name.substr(dot + 1));
    if (suffix.size() < 3 || suffix.front() != 's' || suffix.back() != 'p') return 0;
    const auto n = WholeNumberOf(std::string_view(suffix).substr(1, suffix.size() - 2));
    if (!n || *n < 1 || *n > kMaxPorts || suffix[1] == '0' || suffix[1] == '+') return 0;
    return static_cast<int>(*n);
}

Network ReadTouchstone(std::string_view text, std::string_view name, int ports) {
    return Reader(name, ports > 0 ? ports : PortsOfName(name)).Read(text);
}

}  // namespace touchstone
