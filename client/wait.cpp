#include "client/wait.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>

namespace client {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// The number that the text begins with after blanks: an optional sign,
// digits with an optional "." and fraction, and an optional exponent written
// with E or D. 0 when the text does not begin with one.
double LeadingNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string_view::npos) {
        return 0;
    }
    std::string number;
    if (text[pos] == '-' || text[pos] == '+') {
        number += text[pos++];
    }
    std::size_t end = SkipDigits(text, pos);
    bool hasDigits = end > pos;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) {
        return 0;
    }
    number.append(text.substr(pos, end - pos));
    if (end < text.size() &&
        (text[end] == 'E' || text[end] == 'e' || text[end] == 'D' || text[end] == 'd')) {
        std::size_t exp = end + 1;
        std::string sign;
        if (exp < text.size() && (text[exp] == '-' || text[exp] == '+')) {
            sign = text[exp++];
        }
        if (const std::size_t expEnd = SkipDigits(text, exp); expEnd > exp) {
            number += 'e' + sign + std::string(text.substr(exp, expEnd - exp));
        }
    }
    const char* first = number.data() + (number[0] == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(first, number.data() + number.size(), value);
    // A number too large for a double does not wait rather than wait forever.
    return result.ec == std::errc() ? value : 0;
}

double SecondsSince(const platform::Services& services, std::chrono::steady_clock::duration start) {
    return std::chrono::duration<double>(services.clock.Now() - start).count();
}

// At most a day per wait for an event; the loop waits again for the rest.
// Never 0, so that a wait always moves time on.
std::chrono::milliseconds Timeout(double seconds) {
    const auto exact = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(std::min(seconds, 86400.0)));
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(exact),
                    std::chrono::milliseconds(1));
}

}  // namespace

void Pause(const platform::Services& services, double seconds) {
    const auto start = services.clock.Now();
    while (SecondsSince(services, start) < seconds) {
        services.events.ProcessPendingEvents();
        const double remaining = seconds - SecondsSince(services, start);
        if (remaining <= 0) {
            return;
        }
        services.events.WaitForEvent(Timeout(remaining));
    }
}

void WaitSeconds(const platform::Services& services, double seconds) {
    Pause(services, seconds);
}

void WaitSeconds(const platform::Services& services, std::string_view seconds) {
    Pause(services, LeadingNumber(seconds));
}

}  // namespace client
