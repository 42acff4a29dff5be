#pragma once
// The file-size limit of the test process, lowered for one scope: a save then
// fails part way through its write.

#include <signal.h>
#include <sys/resource.h>

class TFile_Size_Limit {
public:
    // Files of this process may not grow past Limit bytes until the end of the
    // scope; a write past the limit then fails with EFBIG instead of raising
    // SIGXFSZ. Active tells whether the limit could be set.
    explicit TFile_Size_Limit(rlim_t Limit) {
        Former_Handler = signal(SIGXFSZ, SIG_IGN);
        Active = getrlimit(RLIMIT_FSIZE, &Former) == 0;
        const struct rlimit Small { Limit, Former.rlim_max };
        Active = Active && setrlimit(RLIMIT_FSIZE, &Small) == 0;
    }
    ~TFile_Size_Limit() {
        if (Active) setrlimit(RLIMIT_FSIZE, &Former);
        signal(SIGXFSZ, Former_Handler);
    }
    TFile_Size_Limit(const TFile_Size_Limit&) = delete;
    TFile_Size_Limit& operator=(const TFile_Size_Limit&) = delete;

    bool Active = false;

private:
    struct rlimit Former {};
    void (*Former_Handler)(int) = SIG_DFL;
};
