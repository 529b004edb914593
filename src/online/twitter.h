// The microblogging service: following the maker, and posting a result.
#pragma once

namespace twitterClass {

void follow();
void tweetResult();

}  // namespace twitterClass
