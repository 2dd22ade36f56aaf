#pragma once

namespace kelvaro {

/// A run through the sentences due for review: it takes over "the next sentence" of the
/// dictation test while it lasts.
class ReviewRun
{
public:
    virtual ~ReviewRun() = default;
    /// A sentence was passed in the dictation test: the run's next due sentence opens and the
    /// answer is true; without a run (or at its end) false, and the lesson goes on by itself.
    virtual bool sentencePassed() = 0;
};

} // namespace kelvaro
