// Under AddressSanitizer: Qt PDF 6.4 leaves a few objects of its own behind,
// whatever the program does with it:
// - the page renderer: its background render thread;
// - the document: part of the parser's state when a file turns out not to be
//   a PDF (some hundred bytes per failed load).
// Allocations made there, and only there, are not reported; a view or a
// document that the program itself fails to delete still is, by the stack of
// its own allocation. Full stacks are needed to see those functions through
// Qt's own frames. Without the sanitizer nobody calls these.

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime looks for this name
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QPdfPageRenderer::\n"
           "leak:QPdfDocumentPrivate::initiateAsyncLoadWithTotalSizeKnown\n"
           "leak:QPdfDocumentPrivate::tryLoadDocument\n";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): as above
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
