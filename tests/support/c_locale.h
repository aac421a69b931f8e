#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// The C library's locale set to the first of its names that the library
// takes, for the object's life. Qt on Linux takes that locale from the
// environment, so a volunteer's PC may write a decimal comma in printf and
// read one in strtod.
class ScopedCLocale {
public:
    explicit ScopedCLocale(std::initializer_list<const char*> names);
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

    // Empty when the library took none of the names: the locale is as it was.
    const std::string& name() const { return m_name; }

private:
    std::string m_before;
    std::string m_name;
};

// German, with a comma for the decimal point: its Linux and Windows names.
inline constexpr std::initializer_list<const char*> kCommaDecimalLocale = { "de_DE.UTF-8", "German_Germany", "de-DE" };

// Pashto, whose decimal point is two bytes in UTF-8.
inline constexpr std::initializer_list<const char*> kWideDecimalLocale = { "ps_AF.UTF-8", "Pashto_Afghanistan" };

// For a test under `locale`: Windows' C runtime may know none of its names,
// and the test is skipped; Linux has them all with the package locales-all
// (scripts/setup.sh installs it), and the test fails without.
#ifdef Q_OS_WIN
#define REQUIRE_LOCALE(locale)                                                                                         \
    if ((locale).name().empty())                                                                                       \
    GTEST_SKIP() << "the C runtime takes none of the locale's names"
#else
#define REQUIRE_LOCALE(locale)                                                                                         \
    if ((locale).name().empty())                                                                                       \
    FAIL() << "the locale is missing: install locales-all (scripts/setup.sh does)"
#endif
