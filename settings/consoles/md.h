// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

v// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

G// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

f// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

#// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

#// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

C// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

F// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

H// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

v// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

f// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

A// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

-// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

v// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

v// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

x// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

C// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

[// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

]// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

F// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

F// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

H// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

H// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

W// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

x// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

z// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

[// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

]// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

9// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

9// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

9// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

9// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

9// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

W// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

x// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

[// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

]// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

A// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

P// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

W// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

A// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

'// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

f// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

f// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

f// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

z// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

w// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

h// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

x// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

z// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

[// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

]// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

9// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

5// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

6// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

4// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

3// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

7// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

1// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

2// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

8// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

K// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

W// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

x// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

C// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

C// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

=// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

0// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

C// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

G// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

Q// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

A// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

L// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

A// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

E// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

_// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

N// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

O// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

P// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

(// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

G// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

D// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

(// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

*// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

.// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

)// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

)// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

"// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

f// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

L// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

:// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

M// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

L// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

L// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

L// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

k// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

z// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

L// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

l// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

u// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

{// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

C// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

z// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

T// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

y// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

,// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

R// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

S// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

i// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

z// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

;// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

d// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

}// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

/// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

m// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

s// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

c// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

e// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

 // The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

p// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

n// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

t// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

o// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

g// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

r// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

a// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

b// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};


// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"}, {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"}, END_ROW};

